// Orvex::BGM (see Orvex-BGM.h).
#include "Orvex-BGM.h"

#include <cstdio>

namespace Orvex {

BGM::BGM() : volume(100) {}

BGM::~BGM() {
    voice.stop();
    voice.resetBuffer();  // before the data it plays
}

void BGM::load(const std::string& path) {
    // Into a scratch buffer first, so a failed load keeps the previous track.
    sf::SoundBuffer loaded;
    if (!loaded.loadFromFile(path)) {
        std::printf("Could not find %s", path.c_str());
        return;
    }
    voice.stop();
    voice.resetBuffer();
    data = loaded;
    voice = sf::Sound(data);
}

void BGM::start(bool looping) {
    if (voice.getStatus() == sf::Sound::Playing) return;
    voice.setLoop(looping);
    voice.setVolume(float(volume));
    voice.play();
}

void BGM::play() { start(false); }
void BGM::loop() { start(true); }
void BGM::stop() { voice.stop(); }
void BGM::pause() { voice.pause(); }
bool BGM::isPlaying() { return voice.getStatus() == sf::Sound::Playing; }

int BGM::length() {
    const int ms = int(data.getDuration().asMilliseconds());
    std::printf("Sound duration: %i\n", ms);
    return ms;
}

void BGM::setVolume(int v) { volume = v; }

}  // namespace Orvex
