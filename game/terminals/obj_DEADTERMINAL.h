// obj_DEADTERMINAL: the console of the ending; kind 57, depth -10. Types out
// its status text on black, takes a line of letters, answers every line with
// the same notice and saves, and ends the program 60 steps after Esc (save,
// "FRIGGLE NIPS", exit code 0). Depends on the shared terminal texts, the
// sound bank, the saved state and the text drawers. No haunting, no network.
#pragma once

#include <cstdint>
#include <string>

#include "Entity.h"

class obj_DEADTERMINAL : public Entity {
public:
    explicit obj_DEADTERMINAL(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int32_t inputCooldown = 5;
    int32_t closeTimer = 60;
    bool closing = false;
    std::string text;
    float typed = 1.0f;
    float typeSpeed = 0.5f;
    int32_t blinkTimer = 5;
    std::string cursor = " ";
    std::string input;
    bool allShown = false;
    int32_t inputLen = 0;

private:
    void takeKeys();
};
