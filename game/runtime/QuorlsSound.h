// The sound bank: every game sound by id (its index in `sounds`), each with
// its own OpenAL source; a file is decoded once, whole, with stb_vorbis into
// one OpenAL buffer shared by every sound loaded from the same path.
// The ss_ functions take and answer doubles (ids, volumes in 1/10000 of full
// gain, frequencies in Hz against 44100). Without an audio device every call
// still keeps the bank's books (ids, names, gains, pitches) and plays nothing.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

// One decoded file.
struct ALBuffer {
    ALuint buffer = 0;                // 0 while no OpenAL buffer exists
    std::vector<unsigned char> file;  // the whole file, which the decoder reads from
    std::vector<int16_t> samples;     // interleaved, kept for the buffer's life; empty
                                      // where the preload decoded into the buffer itself
    stb_vorbis* decoder = nullptr;    // kept open for the buffer's life
    int channels = 0, rate = 0;
    unsigned frames = 0;   // the stream's stated length, per channel
    bool failed = false;   // the file could not be opened or decoded
    bool decoded = false;  // decode() ran; upload() has not yet
    std::string path;

    ALBuffer() = default;
    ALBuffer(const ALBuffer&) = delete;
    ALBuffer& operator=(const ALBuffer&) = delete;
    ~ALBuffer();

    // decode() then upload().
    bool load(const std::string& path);
    // Reads the file into memory, opens its decoder and reads its format;
    // `failed` tells whether it could.
    void open(const std::string& path);
    // Decodes the whole stream into `out` (frames * channels samples);
    // answers how many samples it wrote.
    size_t decodeInto(int16_t* out);
    // Decodes the whole stream into `samples`.
    void decodeSamples();
    // open(), and with `fill` the samples decoded into `samples`. None of
    // these makes an OpenAL call or a log line, so they may run on any thread.
    void decode(const std::string& path, bool fill);
    // The OpenAL buffer from the samples (a context must be current).
    void fillBuffer();
    // On the main thread, at the first load: the OpenAL buffer unless the
    // preload made it already, or the failure's log line.
    bool upload();
};

// Decodes the files of `paths` not yet in the bank on worker threads and
// returns when all are done; loading them afterwards (ss_loadsound,
// ss_loadmusic, in any order) only makes their OpenAL buffers.
void ss_decode_ahead(const std::vector<std::string>& paths);

// Opens the audio device and decodes `paths` into OpenAL buffers on a
// background thread, so that the work overlaps what the game does before it
// loads its sounds. ss_init waits only for the device, which the bank takes;
// the first load (or ss_decode_ahead, ss_unload) waits for the decode, the
// bank takes the entries, and loading the paths only makes their sources,
// with the same ids and log lines. Does nothing while the bank is open or a
// preload runs.
void ss_preload(const std::vector<std::string>& paths);

// One entry of the bank.
struct QuorlsSound {
    ALuint source = 0;
    std::string name;
    bool music = false;
    float gain = 1.0f;  // what the source was last given, also without a device
    float pitch = 1.0f;
    double seconds = 0;  // the sound's length at pitch 1; 0 when it failed to load
    // The modelled playback (see ss_model_playback): playing, looping, and
    // the seconds at pitch 1 still to play.
    bool modelPlaying = false;
    bool modelLooping = false;
    double modelLeft = 0;

    static int32_t staticsourcecount;

    bool load(const std::string& path);
};

extern std::vector<QuorlsSound> sounds;
extern std::map<std::string, std::unique_ptr<ALBuffer>> mapo;
extern double quorls_scalefactor;
extern ALCdevice* quorls_device;
extern ALCcontext* quorls_context;

// "SOUNDS/thwip.ogg" gives "thwip".
std::string GetFilenameWithoutExtension(const std::string& path);

// Also makes the process's end close the device (and with it every source
// and buffer), whatever the exit path that calls exit.
double ss_init();
double ss_loadsound(const std::string& path);
double ss_loadmusic(const std::string& path);
double ss_loadsound(const void* data, int length);  // raw unsigned 8-bit mono at 8000 Hz
double ss_getnextsoundid();
double ss_playsound(double id);
double ss_loopsound(double id);
double ss_stopsound(double id);
double ss_stopall();
double ss_isplaying(double id);
double ss_islooping(double id);
double ss_setvol(double id, double volume);
double ss_getvol(double id);
double ss_setfreq(double id, double hz);
double ss_getfreq(double id);
double ss_setfreqAL(double id, double pitch);
std::string ss_getname(double id);
double ss_unload();
double quorls_setsoundscalefactor(double factor);

// For repeatable test runs. With the model on, ss_isplaying and
// ss_islooping answer from each sound's length and pitch as
// ss_advance_playback moves it on, the same with or without a device,
// instead of from OpenAL's own clock. Off in the game.
void ss_model_playback(bool on);
void ss_advance_playback(double seconds);

// Told of every call that changes a sound: its name ("play", "loop",
// "stop", "stopall", "vol", "pitch", "scale"), the id (-1 for none) and the
// value given (0 for none). Null: nobody.
extern void (*ss_call_listener)(const char* call, double id, double value);
