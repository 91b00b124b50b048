// obj_telephonecall: the call, kind 60. Types its five lines over the room,
// lower on the screen; any key held hurries it. Its end frees the player and
// sets every telephone of the room silent for 90 steps. Depends on Entity,
// the sound bank and the story's texts.
#pragma once

#include <string>

#include "Entity.h"

class obj_telephonecall : public Entity {
public:
    explicit obj_telephonecall(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    void addLine(const std::string& text);

    std::string currentLine;
    float typed = 6.0f;
    float typeSpeed = 0.5f;
    int lineIndex = 0;
    float inputCooldown = 5.0f;
    std::string lines[32];
    int lineCount = 0;
};
