// The world recorder: hooked into a harness, it writes after every tick
// what a player, the log or a file could show, in the text of TraceFormat.h:
// the room, each entity of the room's list (kind, x, y, sprite, frame,
// visibility, the colour and alpha of each sprite it drew, depth) as the
// fields that changed, every call that changed a sound, every line of
// standard output, and the bytes of each file in the harness's folders when
// they changed. Volumes and pitches are written when they change, stops
// when they stop a playing sound; a step whose output repeats the one
// before shows "o^", and a run of lines of one shape is folded into one
// (TraceFormat.h, foldRuns). Everything the engine drew in a step
// (vertices, sprite and batch uniforms, texture, target, clear colour,
// blend) is hashed into one digest, written when it differs from the last
// one written; on request
// the recorder also keeps those submissions as text. While it records, the
// sound bank's playing state comes from its tick-driven model, so that a run
// is the same with or without an audio device. One recorder at a time; make
// it before the harness's first tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "harness/Harness.h"

class Entity;

namespace traces {

class WorldRecorder {
public:
    // keepDrawText: also keep each digest's submissions as text (drawText()).
    explicit WorldRecorder(harness::Harness& h, bool keepDrawText = false);
    ~WorldRecorder();
    WorldRecorder(const WorldRecorder&) = delete;
    WorldRecorder& operator=(const WorldRecorder&) = delete;

    // Records the tick just run (the harness calls it after each tick).
    void recordStep();
    // The trace so far, ended by a last step with what the program printed
    // and saved since the last tick (a tick cut short by an exit).
    std::string text();
    // For each step that wrote a digest, "step N d HEX" and its submissions,
    // one line a call (a vertex array one line a vertex); empty unless kept.
    const std::string& drawText() const { return drawLog; }
    // The lines of the run folded into event `event` (from 1) of step
    // `step`; empty when that event is no folded run.
    std::vector<std::string> runAt(int step, int event) const;

    // Told by the hooks.
    void soundCall(const char* call, double id, double value);
    void spriteDrawn(const Entity* by, const void* sprite, int frame, unsigned colour, float alpha);
    void drawSubmitted(const char* what, const void* bytes, size_t size);

private:
    void recordOutput(bool partialToo);
    void recordFiles();
    void recordEntities();
    void recordDraws();
    void line(const std::string& text);
    void writeEvents();  // this step's events, their runs folded
    void soundSettings(int id);   // its volume and pitch, where they changed
    void playingSoundSettings();  // those of the sounds that play

    harness::Harness& h;
    std::string trace;
    int step = 0;
    bool stepOpen = false;
    long outputRead = 0;
    std::string pendingOutput;
    std::string lastRoom;
    std::map<std::string, std::map<std::string, std::string>> lastEntities;
    std::map<std::string, std::string> lastFiles;
    std::map<const Entity*, std::string> drawsThisStep;
    std::vector<std::string> eventsThisStep;
    std::vector<std::string> lastOutput;  // the last step's output lines
    std::map<std::pair<int, int>, std::vector<std::string>> runs;  // by step and event
    // The digest (FNV-1a 64) of this step's submissions, and the last written.
    static constexpr uint64_t DIGEST_START = 14695981039346656037ull;
    uint64_t drawDigest = DIGEST_START;
    std::string lastDrawDigest;
    bool keepDrawText;
    std::string drawsThisStepText, drawLog;
    // Each sound's volume and pitch, as last set and as last written.
    struct SoundSetting {
        double set = 0;
        double told = -1;
    };
    std::map<int, SoundSetting> soundVolumes, soundPitches;
};

}  // namespace traces
