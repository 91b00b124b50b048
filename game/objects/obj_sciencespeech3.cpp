// obj_sciencespeech3: its lines and its end.
#include "obj_sciencespeech3.h"

#include "ScientistSpeech.h"

obj_sciencespeech3::obj_sciencespeech3(scQuorlsRoom* room) : obj_sciencespeech(room) {
    scientist_speech_construct(*this, 3);
}

void obj_sciencespeech3::ev_create() {
    scientist_speech_add_lines(*this, 3);
    obj_sciencespeech::ev_create();
}

void obj_sciencespeech3::speech_end() { scientist_speech_end(*this, 3); }
