// Orvex::Sound: one sound effect with several voices over SFML's audio
// module, so the same sound can overlap itself. Nothing in the game uses it
// (the game plays everything through its own sound bank).
// Limits: a voice starts only when one is free; volume is SFML's 0-100 scale.
#pragma once

#include <SFML/Audio.hpp>

#include <cstdint>
#include <list>
#include <string>

namespace Orvex {

class Sound {
public:
    Sound();
    Sound(const Sound&) = delete;  // the voices point at this object's data
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    void load(const std::string& path, int voices);
    void play();
    void loop();
    void stopAll();
    int length();
    void setVolume(int v);

    int32_t volume;
    sf::SoundBuffer data;
    std::list<sf::Sound> voices;

private:
    void start(bool looping);
};

}  // namespace Orvex
