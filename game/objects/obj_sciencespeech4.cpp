// obj_sciencespeech4: its lines and its end.
#include "obj_sciencespeech4.h"

#include "ScientistSpeech.h"

obj_sciencespeech4::obj_sciencespeech4(scQuorlsRoom* room) : obj_sciencespeech(room) {
    scientist_speech_construct(*this, 4);
}

void obj_sciencespeech4::ev_create() {
    scientist_speech_add_lines(*this, 4);
    obj_sciencespeech::ev_create();
}

void obj_sciencespeech4::speech_end() { scientist_speech_end(*this, 4); }
