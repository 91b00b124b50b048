// What the four scientists' speeches share: one speech that takes its kind
// and the scientist's number N as its constants. Built with its first line
// to come, it takes scientist N's lines from the story's texts in its create
// event, and its end releases scientist N and stores N's marker. Depends on
// obj_sciencespeech, the scientists and the story's texts.
#pragma once

#include <cstdio>

#include "obj_sciencespeech.h"

void scientist_speech_add_lines(obj_sciencespeech& speech, int n);
void scientist_speech_end(obj_sciencespeech& speech, int n);

class ScientistSpeech : public obj_sciencespeech {
public:
    struct Constants {
        unsigned short kind;
        int scientist;  // 1 to 4
    };

    ScientistSpeech(RoomScene* room, const Constants& constants)
        : obj_sciencespeech(room, constants.kind), constants(constants) {
        lineCount = 0;
        puts("CLAM");
    }

    void ev_create() override {
        scientist_speech_add_lines(*this, constants.scientist);
        obj_sciencespeech::ev_create();
    }
    void speech_end() override { scientist_speech_end(*this, constants.scientist); }

private:
    const Constants& constants;
};
