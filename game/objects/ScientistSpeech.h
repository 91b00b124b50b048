// What the four scientists' speeches share: one speech with the scientist's
// number N as its parameter. Built with its first line to come, it takes
// scientist N's lines from the story's texts in its create event, and its end
// releases scientist N and stores N's marker. Depends on obj_sciencespeech,
// the scientists and the story's texts.
#pragma once

#include <cstdio>

#include "obj_sciencespeech.h"

void scientist_speech_add_lines(obj_sciencespeech& speech, int n);
void scientist_speech_end(obj_sciencespeech& speech, int n);

static_assert(KIND_SCIENCESPEECH1 == KIND_SCIENCESPEECH + 1 && KIND_SCIENCESPEECH4 == KIND_SCIENCESPEECH + 4,
              "speech N's kind is the base speech's plus N");

template <int N>
class ScientistSpeech : public obj_sciencespeech {
    static_assert(N >= 1 && N <= 4, "the scientists are numbered 1 to 4");

public:
    explicit ScientistSpeech(scQuorlsRoom* room)
        : obj_sciencespeech(room, static_cast<unsigned short>(KIND_SCIENCESPEECH + N)) {
        lineCount = 0;
        puts("CLAM");
    }

    void ev_create() override {
        scientist_speech_add_lines(*this, N);
        obj_sciencespeech::ev_create();
    }
    void speech_end() override { scientist_speech_end(*this, N); }
};
