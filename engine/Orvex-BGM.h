// Orvex::BGM: one background-music track with a single voice over SFML's
// audio module. Nothing in the game uses it (music goes through the game's
// sound bank). Limits: the whole track is decoded into memory on load.
#pragma once

#include <SFML/Audio.hpp>

#include <cstdint>
#include <string>

namespace Orvex {

class BGM {
public:
    BGM();
    BGM(const BGM&) = delete;  // the voice points at this object's data
    BGM& operator=(const BGM&) = delete;
    ~BGM();

    void load(const std::string& path);
    void play();
    void loop();
    void stop();
    void pause();
    bool isPlaying();
    int length();
    void setVolume(int v);

    int32_t volume;
    sf::SoundBuffer data;
    sf::Sound voice;

private:
    void start(bool looping);
};

}  // namespace Orvex
