// obj_sciencespeech1: its lines and its end.
#include "obj_sciencespeech1.h"

#include "ScientistSpeech.h"

obj_sciencespeech1::obj_sciencespeech1(scQuorlsRoom* room) : obj_sciencespeech(room) {
    scientist_speech_construct(*this, 1);
}

void obj_sciencespeech1::ev_create() {
    scientist_speech_add_lines(*this, 1);
    obj_sciencespeech::ev_create();
}

void obj_sciencespeech1::speech_end() { scientist_speech_end(*this, 1); }
