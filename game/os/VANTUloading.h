// VANTULoading, the program's first scene: opens the audio device, shows the
// big glyph, "VANTU" and a progress bar, loads eight random atlas sprites and
// the whole sound list in its second update (which fixes every sound id),
// and hands the frame to the operating system's desktop in its third.
// Depends on the sound bank and list, the sprite table, Game and VANTU.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Orvex-Scene.h"

class VANTULoading : public Orvex::Scene {
public:
    VANTULoading();
    explicit VANTULoading(Orvex::Program* program);

    void begin() override;
    void update() override;
    void render() override;
    void end() override {}
    void onClose() override {}

    bool done = false;
    int32_t loadcount = 0;
    std::vector<std::string> names;
    bool handedover = false;
};

// The path's part after its last '/', in upper case.
std::string get_fname(std::string path);
// Cells of the 30-cell bar filled for `loaded` names (full from 74 on).
int loadingBarFill(size_t loaded);
