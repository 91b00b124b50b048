// obj_VANTUcall: the operating system's face typing a five-line message at
// the player once, after the glitch warp into its room set _GLOBAL_VANTU;
// kind 61. A key held from its sixth step shows each line at once. Once the
// message is done (at once without the flag) it clears _GLOBAL_COMPUTING
// every step. Depends on Entity, the typing sound, spr_VANTU and draw_text.
#pragma once

#include <string>

#include "Entity.h"

class obj_VANTUcall : public Entity {
public:
    explicit obj_VANTUcall(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    // Appends a line, padded with six spaces before and seven after.
    void addLine(std::string text);

    int faceFrame = 0;  // its low bit lifts the face by 10 pixels
    std::string shownLine;
    float typedPosition = 0.0f;
    float typeSpeed = 0.5f;
    int lineIndex = 0;
    float skipLock = 5.0f;  // steps before a held key may skip
    std::string messageLines[32];
    int messageLineCount = 0;
};
