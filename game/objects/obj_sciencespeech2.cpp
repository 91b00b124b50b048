// obj_sciencespeech2: its lines and its end.
#include "obj_sciencespeech2.h"

#include "ScientistSpeech.h"

obj_sciencespeech2::obj_sciencespeech2(scQuorlsRoom* room) : obj_sciencespeech(room) {
    scientist_speech_construct(*this, 2);
}

void obj_sciencespeech2::ev_create() {
    scientist_speech_add_lines(*this, 2);
    obj_sciencespeech::ev_create();
}

void obj_sciencespeech2::speech_end() { scientist_speech_end(*this, 2); }
