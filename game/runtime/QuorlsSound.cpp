// The sound bank on OpenAL Soft and stb_vorbis (see QuorlsSound.h).
// Limits: main thread only, except the decoding that ss_decode_ahead puts on
// worker threads (files in memory, no OpenAL calls, no log lines) and the
// preload's thread, which opens the device for ss_init to take and then
// makes its own buffers until the first load takes them; decoded samples
// (but those the preload decoded straight into their buffers) and decoders
// stay in memory for the whole run; a source's gain may exceed 1 up to the
// mixer's own ceiling.
#include "QuorlsSound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "ScriptOutput.h"

std::vector<QuorlsSound> sounds;
std::map<std::string, std::unique_ptr<ALBuffer>> mapo;
double quorls_scalefactor = 0.0;
ALCdevice* quorls_device = nullptr;
ALCcontext* quorls_context = nullptr;
int32_t QuorlsSound::staticsourcecount = 0;

// Music is set above full gain (15000 is 1.5); OpenAL clamps a source to its
// AL_MAX_GAIN, 1 by default, so every source is allowed the mixer's ceiling.
static const ALfloat kSourceMaxGain = 16.0f;

// Buffers made by the raw-sample loader, which are in no path map.
static std::vector<std::unique_ptr<ALBuffer>> rawBuffers;

static bool audioOpen() { return quorls_context != nullptr; }

void (*ss_call_listener)(const char* call, double id, double value) = nullptr;
static bool playbackModelled = false;
static bool inStopAll = false;  // its stops are told as the one call

static void tell(const char* call, double id, double value) {
    if (ss_call_listener) ss_call_listener(call, id, value);
}

ALBuffer::~ALBuffer() {
    // The OpenAL buffer is deleted by ss_unload while the context still lives.
    if (decoder) stb_vorbis_close(decoder);
}

bool ALBuffer::load(const std::string& path) {
    decode(path, audioOpen());
    return upload();
}

void ALBuffer::open(const std::string& filePath) {
    path = filePath;
    decoded = true;
    failed = true;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        unsigned char chunk[65536];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
            file.insert(file.end(), chunk, chunk + n);
        std::fclose(in);
    }
    int error = 0;
    decoder = file.empty() ? nullptr
                           : stb_vorbis_open_memory(file.data(), int(file.size()), &error, nullptr);
    if (!decoder || error > 1) {
        if (decoder) stb_vorbis_close(decoder);
        decoder = nullptr;
        return;
    }
    failed = false;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    channels = std::min(std::max(info.channels, 1), 2);
    rate = int(info.sample_rate);
    frames = stb_vorbis_stream_length_in_samples(decoder);
}

size_t ALBuffer::decodeInto(int16_t* out) {
    const size_t count = size_t(frames) * channels;
    const int got =
        count == 0 ? 0
                   : stb_vorbis_get_samples_short_interleaved(decoder, channels, out, int(count));
    return size_t(std::max(got, 0)) * channels;
}

void ALBuffer::decodeSamples() {
    samples.assign(size_t(frames) * channels, 0);
    samples.resize(decodeInto(samples.data()));
}

void ALBuffer::decode(const std::string& filePath, bool fill) {
    open(filePath);
    // Without a device the file is only checked; there is nothing to fill.
    if (!failed && fill) decodeSamples();
}

void ALBuffer::fillBuffer() {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), ALsizei(rate));
}

bool ALBuffer::upload() {
    decoded = false;
    if (failed) {
        std::printf("failed to open OGG: %s\n", path.c_str());
        return false;
    }
    // A preloaded entry already has its buffer.
    if (audioOpen() && !buffer) fillBuffer();
    return true;
}

// Runs work(0) .. work(count - 1) side by side, on up to eight threads, this one included.
template <class Work>
static void onWorkers(size_t count, Work work) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    const unsigned workers =
        std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < workers && t < count; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads) thread.join();
}

static void takePreloadedSounds();

void ss_decode_ahead(const std::vector<std::string>& paths) {
    takePreloadedSounds();
    std::vector<ALBuffer*> todo;
    for (const std::string& path : paths) {
        if (mapo.count(path)) continue;
        todo.push_back((mapo[path] = std::make_unique<ALBuffer>()).get());
        todo.back()->path = path;
    }
    const bool fill = audioOpen();
    onWorkers(todo.size(), [&](size_t i) { todo[i]->decode(todo[i]->path, fill); });
}

namespace {

// OpenAL Soft's buffer mapping, where the library has it: a buffer's storage
// is made empty and written in place, so that the samples are decoded
// straight into the mixer's memory, by any thread, and never copied.
class BufferMapping {
public:
    BufferMapping() {
        if (!alIsExtensionPresent("AL_SOFT_map_buffer") &&
            !alIsExtensionPresent("AL_SOFTX_map_buffer"))
            return;
        storage = reinterpret_cast<Storage>(alGetProcAddress("alBufferStorageSOFT"));
        map = reinterpret_cast<Map>(alGetProcAddress("alMapBufferSOFT"));
        unmap = reinterpret_cast<Unmap>(alGetProcAddress("alUnmapBufferSOFT"));
    }

    // A new buffer for `entry`'s samples, mapped for writing; null where the
    // library cannot map (the entry then fills its buffer from its own samples).
    int16_t* make(ALBuffer& entry) const {
        if (!storage || !map || !unmap) return nullptr;
        const ALsizei bytes = ALsizei(size_t(entry.frames) * entry.channels * sizeof(int16_t));
        alGetError();
        alGenBuffers(1, &entry.buffer);
        // Readable as well, also while a source plays it, so that what was
        // written can be checked.
        storage(entry.buffer, entry.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, nullptr,
                bytes, ALsizei(entry.rate), kMapRead | kMapWrite | kMapPersistent);
        void* at = alGetError() == AL_NO_ERROR && bytes > 0 ? map(entry.buffer, 0, bytes, kMapWrite)
                                                            : nullptr;
        if (!at) {
            alDeleteBuffers(1, &entry.buffer);
            entry.buffer = 0;
        }
        return static_cast<int16_t*>(at);
    }

    void finish(ALBuffer& entry) const { unmap(entry.buffer); }

private:
    using Bitfield = unsigned int;  // the extension's ALbitfieldSOFT
    using Storage = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, Bitfield);
    using Map = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, Bitfield);
    using Unmap = void(AL_APIENTRY*)(ALuint);
    static constexpr Bitfield kMapRead = 0x1, kMapWrite = 0x2, kMapPersistent = 0x4;
    Storage storage = nullptr;
    Map map = nullptr;
    Unmap unmap = nullptr;
};

// The work of ss_preload, in two steps: its own device and context, which
// ss_init takes as soon as they are open, then its own entries, decoded
// straight into buffers of that context, which only its thread touches until
// takeSounds() has joined it.
class SoundPreload {
public:
    ~SoundPreload() { discard(); }

    bool pending() const { return thread.joinable(); }

    void start(std::vector<std::string> paths) {
        for (const std::string& path : paths) {
            if (mapo.count(path) || entries.count(path)) continue;
            entries[path] = std::make_unique<ALBuffer>();
            entries[path]->path = path;
        }
        deviceStepDone = false;
        thread = std::thread([this] { run(); });
    }

    // Waits for the device step only. With a device opened, the bank takes
    // the device and the context while the decode goes on; without one,
    // everything is dropped and the bank opens and decodes as it would have.
    void takeDevice() {
        if (!pending() || handedOver) return;
        {
            std::unique_lock<std::mutex> lock(mutex);
            deviceOpened.wait(lock, [this] { return deviceStepDone; });
        }
        if (!context) return discard();
        quorls_device = device;
        quorls_context = context;
        handedOver = true;
    }

    // Once the bank has the device: waits for the decode, and the bank takes
    // the entries not loaded meanwhile.
    void takeSounds() {
        if (!pending() || !handedOver) return;
        thread.join();
        device = nullptr;
        context = nullptr;
        handedOver = false;
        for (auto& entry : entries) {
            std::unique_ptr<ALBuffer>& known = mapo[entry.first];
            if (!known)
                known = std::move(entry.second);
            else if (entry.second->buffer)
                alDeleteBuffers(1, &entry.second->buffer);
        }
        entries.clear();
    }

    void take() {
        takeDevice();
        takeSounds();
    }

private:
    void run() {
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, nullptr);
        const bool opened = context && alcMakeContextCurrent(context);
        if (!opened) closeDevice();
        {
            std::lock_guard<std::mutex> lock(mutex);
            deviceStepDone = true;
        }
        deviceOpened.notify_all();
        if (opened) decodeEntries();
    }

    void decodeEntries() {
        std::vector<ALBuffer*> todo;
        for (auto& entry : entries) todo.push_back(entry.second.get());
        onWorkers(todo.size(), [&](size_t i) { todo[i]->open(todo[i]->path); });
        // One thread makes the buffers: OpenAL Soft's buffer calls take one lock anyway.
        const BufferMapping mapping;
        std::vector<int16_t*> mapped(todo.size(), nullptr);
        for (size_t i = 0; i < todo.size(); ++i)
            if (!todo[i]->failed) mapped[i] = mapping.make(*todo[i]);
        onWorkers(todo.size(), [&](size_t i) {
            ALBuffer& entry = *todo[i];
            if (entry.failed) return;
            if (!mapped[i]) return entry.decodeSamples();
            // A stream shorter than its stated length ends in silence.
            const size_t got = entry.decodeInto(mapped[i]);
            std::fill(mapped[i] + got, mapped[i] + size_t(entry.frames) * entry.channels,
                      int16_t(0));
        });
        for (size_t i = 0; i < todo.size(); ++i) {
            if (mapped[i])
                mapping.finish(*todo[i]);
            else if (!todo[i]->failed)
                todo[i]->fillBuffer();
        }
    }

    void closeDevice() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    // Drops a preload whose device the bank has not taken.
    void discard() {
        if (thread.joinable()) thread.join();
        if (handedOver) return;
        if (context)
            for (auto& entry : entries)
                if (entry.second->buffer) alDeleteBuffers(1, &entry.second->buffer);
        entries.clear();
        closeDevice();
    }

    std::thread thread;
    std::mutex mutex;
    std::condition_variable deviceOpened;
    bool deviceStepDone = false;  // under `mutex`
    bool handedOver = false;      // the bank holds the device; the entries are still ours
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, std::unique_ptr<ALBuffer>> entries;
};

SoundPreload preload;

}  // namespace

// A load needs what the preload decoded: the first one waits for it.
static void takePreloadedSounds() { preload.takeSounds(); }

// At the process's end (a quit calls exit): the context and the device are
// closed, the sources and buffers going with them, so that OpenAL Soft finds
// no device left open. Nothing else of the bank is released.
static void closeAudioAtExit() {
    preload.take();
    if (!quorls_device) return;
    alcMakeContextCurrent(nullptr);
    if (quorls_context) alcDestroyContext(quorls_context);
    alcCloseDevice(quorls_device);
    quorls_context = nullptr;
    quorls_device = nullptr;
}

void ss_preload(const std::vector<std::string>& paths) {
    if (audioOpen() || preload.pending()) return;
    preload.start(paths);
}

std::string GetFilenameWithoutExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.size() < 4 ? file : file.substr(0, file.size() - 4);
}

static void setUpSource(QuorlsSound& sound, ALuint buffer) {
    ++QuorlsSound::staticsourcecount;
    if (audioOpen()) {
        alGetError();
        alGenSources(1, &sound.source);
        if (alGetError() != AL_NO_ERROR) sound.source = 0;
    }
    std::printf("source = %i / %i\n", int(sound.source), QuorlsSound::staticsourcecount);
    if (!sound.source) return;
    alSourcef(sound.source, AL_PITCH, 1.0f);
    alSourcef(sound.source, AL_GAIN, 1.0f);
    alSourcef(sound.source, AL_MAX_GAIN, kSourceMaxGain);
    alSource3f(sound.source, AL_POSITION, 0, 0, 0);
    alSource3f(sound.source, AL_VELOCITY, 0, 0, 0);
    alSourcei(sound.source, AL_LOOPING, AL_FALSE);
    alSourcei(sound.source, AL_BUFFER, ALint(buffer));
}

bool QuorlsSound::load(const std::string& path) {
    takePreloadedSounds();
    bool ok;
    ALuint buffer = 0;
    auto known = mapo.find(path);
    if (known != mapo.end() && known->second->decoded) {
        // Decoded ahead: this first load makes its buffer, as a new one.
        ALBuffer* entry = known->second.get();
        ok = entry->upload();
        if (!ok) std::printf("An error occurred while trying to load %s\n", path.c_str());
        buffer = entry->buffer;
        std::printf("NEW BUFFER: %s\n", path.c_str());
    } else if (known != mapo.end()) {
        // A path whose decode failed stays failed: its sounds are silent, never "loaded".
        ok = !known->second->failed;
        buffer = known->second->buffer;
        if (ok) std::printf("OLD BUFFER: %s\n", path.c_str());
    } else {
        ALBuffer* entry = (mapo[path] = std::make_unique<ALBuffer>()).get();
        ok = entry->load(path);
        if (!ok) std::printf("An error occurred while trying to load %s\n", path.c_str());
        buffer = entry->buffer;
        std::printf("NEW BUFFER: %s\n", path.c_str());
    }
    setUpSource(*this, buffer);
    name = GetFilenameWithoutExtension(path);
    const ALBuffer& entry = *mapo[path];
    if (ok && entry.rate > 0) seconds = double(entry.frames) / entry.rate;
    return ok;
}

// An id is a double truncated toward zero; NaN and values outside 32 bits are bad.
static bool validId(double id, int32_t& index) {
    if (std::isnan(id) || id <= -2147483649.0 || id >= 2147483648.0) {
        index = -1;
        return false;
    }
    index = int32_t(id);
    return index >= 0 && size_t(index) < sounds.size();
}

double ss_init() {
    std::printf(
        "ss_init() ---------------------\n\t\t~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
        "\t\t\t^^^^^^^^^^^^^^^^^^^^^^^^\n");
    quorls_scalefactor = 1.0;
    static const bool closesAtExit = std::atexit(closeAudioAtExit) == 0;
    (void)closesAtExit;
    if (audioOpen()) return 1;
    // The device only: the preload's decode goes on until the first load.
    preload.takeDevice();
    if (!audioOpen()) {
        quorls_device = alcOpenDevice(nullptr);
        if (quorls_device) quorls_context = alcCreateContext(quorls_device, nullptr);
    }
    if (!quorls_context || !alcMakeContextCurrent(quorls_context)) {
        preload.takeSounds();  // its thread may still use the context
        if (quorls_context) alcDestroyContext(quorls_context);
        if (quorls_device) alcCloseDevice(quorls_device);
        quorls_context = nullptr;
        quorls_device = nullptr;
        std::printf("ss_init(): no audio device, the game runs silent\n");
        return 0;
    }
    const ALfloat orientation[6] = {0, 0, 1, 0, 1, 0};
    alListener3f(AL_POSITION, 0, 0, 1);
    alListener3f(AL_VELOCITY, 0, 0, 0);
    alListenerfv(AL_ORIENTATION, orientation);
    return 1;
}

static double loadEntry(const std::string& path, bool music) {
    QuorlsSound entry;
    const bool ok = entry.load(path);
    entry.music = music;
    // Every attempt takes its own id, so a failed file never shifts later ids.
    sounds.push_back(entry);
    const double id = double(sounds.size() - 1);
    ss_setvol(id, music ? 10000.0 : 10000.0 * quorls_scalefactor);
    if (!ok) {
        std::printf("FAILED TO LOAD SOUND: %s\n", path.c_str());
        return -1;
    }
    return id;
}

double ss_loadsound(const std::string& path) { return loadEntry(path, false); }
double ss_loadmusic(const std::string& path) { return loadEntry(path, true); }

double ss_loadsound(const void* data, int length) {
    QuorlsSound entry;
    rawBuffers.push_back(std::make_unique<ALBuffer>());
    ALBuffer& raw = *rawBuffers.back();
    if (audioOpen()) {
        alGenBuffers(1, &raw.buffer);
        alBufferData(raw.buffer, AL_FORMAT_MONO8, data, data ? std::max(length, 0) : 0, 8000);
    }
    setUpSource(entry, raw.buffer);
    entry.seconds = data ? std::max(length, 0) / 8000.0 : 0.0;
    sounds.push_back(entry);
    const double id = double(sounds.size() - 1);
    ss_setvol(id, 10000.0 * quorls_scalefactor);
    return id;
}

double ss_getnextsoundid() { return double(sounds.size()); }

// A play or loop (re)starts the sound from its beginning; one that never
// loaded has nothing to play.
static void startModel(QuorlsSound& sound, bool looping) {
    sound.modelPlaying = sound.seconds > 0;
    sound.modelLooping = looping;
    sound.modelLeft = sound.seconds;
}

double ss_playsound(double id) {
    int32_t i;
    if (!validId(id, i)) {
        std::printf("playsound num error: %i\n", i);
        return -1;
    }
    // A script app's AUDIOPLAY counts this line against its output allowance.
    // The sound list's names are short: the line fits without a heap string.
    char line[160];
    const int lineBytes = std::snprintf(line, sizeof line, "ss_playsound(%i) = %s;\n", i,
                                        sounds[size_t(i)].name.c_str());
    if (mayLogForScript((size_t)lineBytes)) std::fputs(line, stdout);
    tell("play", id, 0);
    startModel(sounds[size_t(i)], false);
    const ALuint source = sounds[size_t(i)].source;
    if (!source) return 1;
    alGetError();
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) std::printf("OpenAL Error: %i\n", int(error));
    return 1;
}

double ss_loopsound(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    tell("loop", id, 0);
    startModel(sounds[size_t(i)], true);
    if (const ALuint source = sounds[size_t(i)].source) {
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcePlay(source);
    }
    return 1;
}

double ss_stopsound(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    if (!inStopAll) tell("stop", id, 0);
    sounds[size_t(i)].modelPlaying = false;
    if (const ALuint source = sounds[size_t(i)].source) alSourceStop(source);
    return 1;
}

double ss_stopall() {
    tell("stopall", -1, 0);
    inStopAll = true;
    const size_t count = sounds.size();
    for (size_t i = 0; i < count; ++i) ss_stopsound(double(i));
    inStopAll = false;
    return 0;
}

static bool sourcePlaying(ALuint source) {
    if (!source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

double ss_isplaying(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    if (playbackModelled) return sounds[size_t(i)].modelPlaying ? 1 : 0;
    return sourcePlaying(sounds[size_t(i)].source) ? 1 : 0;
}

double ss_islooping(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    if (playbackModelled)
        return sounds[size_t(i)].modelPlaying && sounds[size_t(i)].modelLooping ? 1 : 0;
    const ALuint source = sounds[size_t(i)].source;
    if (!sourcePlaying(source)) return 0;
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    return looping ? 1 : 0;
}

double ss_setvol(double id, double volume) {
    int32_t i;
    if (!validId(id, i)) return -1;
    tell("vol", id, volume);
    QuorlsSound& sound = sounds[size_t(i)];
    double v = volume < 0 ? 0 : volume;
    if (!sound.music) v *= quorls_scalefactor;
    sound.gain = float(v / 10000.0);
    if (sound.source) alSourcef(sound.source, AL_GAIN, sound.gain);
    return 1;
}

double ss_getvol(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    const QuorlsSound& sound = sounds[size_t(i)];
    float gain = sound.gain;
    if (sound.source) alGetSourcef(sound.source, AL_GAIN, &gain);
    if (sound.music || quorls_scalefactor == 0) return double(gain * 10000.0f);
    return double(gain) / quorls_scalefactor * 10000.0;
}

static double setPitch(double id, double pitch) {
    int32_t i;
    if (!validId(id, i)) return -1;
    tell("pitch", id, pitch);
    QuorlsSound& sound = sounds[size_t(i)];
    sound.pitch = float(pitch);
    if (sound.source) alSourcef(sound.source, AL_PITCH, sound.pitch);
    return 1;
}

double ss_setfreq(double id, double hz) { return setPitch(id, hz < 0 ? 0.0 : hz / 44100.0); }
double ss_setfreqAL(double id, double pitch) { return setPitch(id, pitch < 0 ? 0.0 : pitch); }

double ss_getfreq(double id) {
    int32_t i;
    if (!validId(id, i)) return -1;
    const QuorlsSound& sound = sounds[size_t(i)];
    float pitch = sound.pitch;
    if (sound.source) alGetSourcef(sound.source, AL_PITCH, &pitch);
    return double(pitch * 44100.0f);
}

std::string ss_getname(double id) {
    int32_t i;
    if (!validId(id, i)) return "";
    return sounds[size_t(i)].name;
}

double ss_unload() {
    preload.take();
    if (audioOpen()) {
        for (QuorlsSound& sound : sounds)
            if (sound.source) alDeleteSources(1, &sound.source);
        for (auto& entry : mapo)
            if (entry.second->buffer) alDeleteBuffers(1, &entry.second->buffer);
        for (auto& raw : rawBuffers)
            if (raw->buffer) alDeleteBuffers(1, &raw->buffer);
    }
    sounds.clear();
    mapo.clear();
    rawBuffers.clear();
    alcMakeContextCurrent(nullptr);
    if (quorls_context) alcDestroyContext(quorls_context);
    if (quorls_device) alcCloseDevice(quorls_device);
    quorls_context = nullptr;
    quorls_device = nullptr;
    return 1;
}

double quorls_setsoundscalefactor(double factor) {
    tell("scale", -1, factor);
    quorls_scalefactor = factor > 0 ? factor : 1.0;
    return 1;
}

void ss_model_playback(bool on) { playbackModelled = on; }

void ss_advance_playback(double seconds) {
    for (QuorlsSound& sound : sounds) {
        if (!sound.modelPlaying || sound.modelLooping) continue;
        sound.modelLeft -= seconds * std::max(double(sound.pitch), 0.0);
        if (sound.modelLeft <= 0) sound.modelPlaying = false;
    }
}
