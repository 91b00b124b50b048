// The world recorder (see WorldRecorder.h).
#include "WorldRecorder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AllSprites.h"
#include "Entity.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "ObjectKindNumbers.h"
#include "Orvex-DrawSubmission.h"
#include "Orvex-Main-OSX.h"
#include "Orvex-SpriteBatch.h"
#include "QuorlsSound.h"
#include "TraceFormat.h"
#include "scQuorlsRoom.h"

namespace fs = std::filesystem;

namespace traces {

namespace {

// Turns what the game does in a tick into the lines of a trace. While a tick runs, the listeners
// below pass draws, texts and sound calls on through this pointer, and they are gathered for the
// step; after the tick recordStep compares world, files, output and draws with what was last
// written and adds only the changes. The listeners are plain functions with no object of their
// own, so there can be one recorder at a time: the constructor sets the pointer, the destructor
// clears it. text() adds what came after the last full tick and returns the whole trace.
WorldRecorder* live = nullptr;

// The object kind table is expanded into one case a kind, so a kind added there gets its name here
// without a change.
std::string kindName(unsigned short kind) {
    switch (kind) {
#define QUORLS_KIND_NAME(name, number, ...) \
    case number: return #name;
        QUORLS_OBJECT_KINDS(QUORLS_KIND_NAME)
#undef QUORLS_KIND_NAME
        case KIND_NONE: return "NONE";
        // A number the table lacks still gives a usable key, such as K999, so the entity is
        // recorded all the same.
        default: return "K" + std::to_string(kind);
    }
}

// Finds a sprite by comparing it with the game's sprite globals. "-" stands for no sprite and "?"
// for one that no global in the table holds.
std::string spriteName(const void* sprite) {
    if (!sprite) return "-";
    struct Named {
        // The address of the global, not its value: the table is built once, and a global that is
        // set later is still found.
        Orvex::Sprite* const* at;
        const char* name;
    };
#define QST_NAMED_GLOBAL(g, ...) Named{&g, #g},
#define QST_NAMED_ENTRY(a, i, ...) Named{&a[i], #a "[" #i "]"},
    static const Named table[] = {QUORLS_SPRITE_TABLE(QST_NAMED_GLOBAL, QST_NAMED_ENTRY)};
#undef QST_NAMED_GLOBAL
#undef QST_NAMED_ENTRY
    // The first match wins, so a sprite held by two globals goes by the name that stands earlier
    // in the table.
    for (const Named& n : table)
        if (*n.at == sprite) return n.name;
    return "?";
}

// The shortest text that reads back as the same float.
std::string number(float value) {
    // to_chars writes no ending zero, so the text is cut at the end it returns. It also ignores
    // the locale, which keeps the decimal point a point: 12.5 gives "12.5" and 3 gives "3".
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// A long text (a whole terminal screen) as its length, a checksum and its
// end, so that a screen typed out letter by letter stays small.
std::string textValue(const std::string& text) {
    // Up to 120 bytes are kept whole. A text of 500 bytes becomes "500:CHECKSUM:" and its last 40
    // bytes, so a change near its start shows in the checksum alone. The cut is made before
    // escaping, so an escape is not split.
    if (text.size() <= 120) return escape(text, false);
    unsigned sum = 2166136261u;
    for (unsigned char c : text) sum = (sum ^ c) * 16777619u;
    return std::to_string(text.size()) + ":" + hex(sum) + ":" +
           escape(text.substr(text.size() - 40), false);
}

// Lines that tell only whether an audio device opened (OpenAL's source
// names, the silent start, OpenAL's errors): left out, so that a trace is the
// same with and without one.
bool deviceLine(const std::string& line) {
    // rfind from position 0 looks only at the start of the line; a line that holds such words
    // further on is kept.
    return line.rfind("source = ", 0) == 0 || line.rfind("ss_init(): no audio device", 0) == 0 ||
           line.rfind("OpenAL Error: ", 0) == 0;
}

// An output line as the trace keeps it: the harness's temporary folder as
// "<root>", and what reads as a memory address (ten hex digits or more,
// which differ from run to run) as "<address>".
std::string steadyLine(std::string text, const std::string& root) {
    // Done before the search for addresses: a folder name with ten hex digits in a row would
    // otherwise be altered first and no longer be found. The root must not be empty, or this loop
    // would not end.
    for (size_t at; (at = text.find(root)) != std::string::npos;)
        text.replace(at, root.size(), "<root>");
    std::string out;
    // Goes from one stretch of hex digits to the next. In "0x7ffee4b2c8d0" the 0 is a stretch of
    // one and is copied, the x is copied as a single character, and the twelve digits after it
    // become "<address>". A plain decimal number of ten digits or more is replaced as well.
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && std::isxdigit((unsigned char)text[end])) ++end;
        if (end - i >= 10) {
            out += "<address>";
        } else {
            // Copies a short stretch whole, or the one character that is no hex digit; the line
            // below then steps past that character, without which the loop would stand still.
            out.append(text, i, std::max(end - i, size_t(1)));
            if (end == i) end = i + 1;
        }
        i = end;
    }
    return out;
}

std::string numbers(const float* values, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "," : "") + number(values[i]);
    return out;
}

std::string place(const Orvex::DrawPlace& p) {
    return "target=" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
           std::to_string(p.width) + "," + std::to_string(p.height) + "/" +
           std::to_string(p.virtualWidth) + "x" + std::to_string(p.virtualHeight) +
           " texture=" + std::to_string(p.texture);
}

// Two hex digits a channel in the order red, green, blue, alpha: opaque white is FFFFFFFF.
std::string colourOf(const Orvex::BatchVertex& v) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "%02X%02X%02X%02X", v.r, v.g, v.b, v.a);
    return colour;
}

std::string vertexLine(const Orvex::BatchVertex& v) {
    const float at[3] = {v.x, v.y, v.z}, texture[2] = {v.s, v.t};
    return numbers(at, 3) + " " + colourOf(v) + " " + numbers(texture, 2);
}

// Six vertices as SpriteBatch::pushsprite lays a quad out (TL, TR, BL, TR,
// BR, BL, one colour, z 0).
bool isQuad(const Orvex::BatchVertex* v) {
    // Compares the four colour bytes in one go, which needs r, g, b and a to lie side by side in
    // BatchVertex.
    for (int i = 1; i < 6; ++i)
        if (std::memcmp(&v[i].r, &v[0].r, 4) != 0) return false;
    const auto same = [](const Orvex::BatchVertex& a, const Orvex::BatchVertex& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // The corners are 0 (top left), 1 (top right), 2 (bottom left) and 4 (bottom right); 3 and 5
    // repeat 1 and 2. Sides along the axes, in place and in texture, are what lets quadLine give
    // two corners for six vertices. A sprite turned by an angle fails here and is written vertex
    // by vertex.
    return v[0].z == 0 && same(v[1], v[3]) && same(v[2], v[5]) && v[0].y == v[1].y &&
           v[0].x == v[2].x && v[4].x == v[1].x && v[4].y == v[2].y && v[0].s == v[2].s &&
           v[0].t == v[1].t && v[4].s == v[1].s && v[4].t == v[2].t;
}

// "quad x1,y1 x2,y2 RRGGBBAA s1,t1 s2,t2"
std::string quadLine(const Orvex::BatchVertex* v) {
    // Vertices 0 and 4 are opposite corners, and the other two follow from them once isQuad has
    // agreed.
    const float from[2] = {v[0].x, v[0].y}, to[2] = {v[4].x, v[4].y};
    const float textureFrom[2] = {v[0].s, v[0].t}, textureTo[2] = {v[4].s, v[4].t};
    return "quad " + numbers(from, 2) + " " + numbers(to, 2) + " " + colourOf(v[0]) + " " +
           numbers(textureFrom, 2) + " " + numbers(textureTo, 2);
}

// Copies the bytes instead of casting the pointer, so their alignment does not matter. The size
// has to match exactly; if not, the record is left as it was. Record may be an array too: for
// float[4] the size asked for is that of all four.
template <typename Record>
bool readRecord(const void* bytes, size_t size, Record& record) {
    if (size != sizeof record) return false;
    std::memcpy(&record, bytes, sizeof record);
    return true;
}

// One submission as lines of text: a developer diffs two runs' texts to
// find the call that changed.
std::string describeSubmission(const std::string& what, const void* bytes, size_t size) {
    std::string out = what;
    if (what == "batch vertices" && size % sizeof(Orvex::BatchVertex) == 0) {
        std::vector<Orvex::BatchVertex> v(size / sizeof(Orvex::BatchVertex));
        std::memcpy(v.data(), bytes, size);
        out += " " + std::to_string(v.size()) + "\n";
        for (size_t i = 0; i < v.size();) {
            // The count is checked first, so that isQuad does not read past the end. Seven
            // vertices that start with a quad give one quad line and one vertex line.
            if (i + 6 <= v.size() && isQuad(&v[i])) {
                out += "  " + quadLine(&v[i]) + "\n";
                i += 6;
            } else {
                out += "  " + vertexLine(v[i++]) + "\n";
            }
        }
        return out;
    }
    // A point is nine floats, 36 bytes where a float has four, so 72 bytes give "line points 2"
    // and two lines below it.
    if (what == "line points" && size % (9 * sizeof(float)) == 0) {
        out += " " + std::to_string(size / (9 * sizeof(float))) + "\n";
        for (size_t at = 0; at < size; at += 9 * sizeof(float)) {
            float point[9];
            std::memcpy(point, static_cast<const char*>(bytes) + at, sizeof point);
            out += "  " + numbers(point, 9) + "\n";
        }
        return out;
    }
    Orvex::BatchDrawRecord batch;
    Orvex::SpriteDrawRecord sprite;
    Orvex::LinesDrawRecord lines;
    float colour[4];
    unsigned factors[2];
    // Both the name and the size have to fit before the bytes are read as a record; whatever fits
    // no branch is described by its size alone. Its content still counts in the digest, which
    // drawSubmitted takes from the raw bytes.
    if (what == "batch draw" && readRecord(bytes, size, batch)) {
        out += " " + place(batch.place) + " vertices=" + std::to_string(batch.vertexCount) +
               " uniform=" + numbers(batch.uniform, 16);
    } else if (what == "sprite" && readRecord(bytes, size, sprite)) {
        out += " " + place(sprite.place) + " frame=" + std::to_string(sprite.frame) +
               " uniform=" + numbers(sprite.uniform, 16) +
               " coords=" + numbers(sprite.textureCoords, 8);
    } else if (what == "lines draw" && readRecord(bytes, size, lines)) {
        out += " " + place(lines.place) + " points=" + std::to_string(lines.pointCount) +
               " uniform=" + numbers(lines.uniform, 16);
    } else if (what == "clear colour" && readRecord(bytes, size, colour)) {
        out += " " + numbers(colour, 4);
    } else if (what == "blend" && readRecord(bytes, size, factors)) {
        out += " " + hex(factors[0]) + "," + hex(factors[1]);
    } else {
        out += " " + std::to_string(size) + " bytes";
    }
    return out + "\n";
}

void onDraw(const char* what, const void* bytes, size_t size) {
    if (live) live->drawSubmitted(what, bytes, size);
}

void onSound(const char* call, double id, double value) {
    if (live) live->soundCall(call, id, value);
}

// A sprite drawn while no entity is drawing has nobody to be listed under and is left out of the
// entities' draws.
void onSprite(Orvex::Sprite* sprite, int frame, unsigned colour, float alpha) {
    if (live && __quorlsroom && __quorlsroom->drawing)
        live->spriteDrawn(__quorlsroom->drawing, sprite, frame, colour, alpha);
}

// Texts are told to the entity that draws them as a draw of "text".
std::map<const Entity*, std::string> textsThisStep;
// Several texts of one entity in a step are joined by "|". Colour and alpha follow together when
// either is not the default: "12|low{FF0000FF/1}" is a plain 12 and a coloured "low" at alpha 1.
void onText(const std::string& text, unsigned colour, float alpha) {
    if (!live || !__quorlsroom || !__quorlsroom->drawing) return;
    std::string& texts = textsThisStep[__quorlsroom->drawing];
    if (!texts.empty()) texts += '|';
    texts += text;
    if (colour != 0xFFFFFFFFu || alpha != 1) texts += "{" + hex(colour) + "/" + number(alpha) + "}";
}

}  // namespace

// Hooks the recorder up to the game and to the harness's tick. The afterTick function holds
// `this`, so the recorder must stay where it is until its destructor has unhooked it.
WorldRecorder::WorldRecorder(harness::Harness& harness, bool keepText)
    : h(harness), keepDrawText(keepText) {
    live = this;
    Orvex::draw_submission_listener = &onDraw;
    ss_call_listener = &onSound;
    draw_sprite_listener = &onSprite;
    draw_text_listener = &onText;
    ss_model_playback(true);
    h.afterTick = [this] { recordStep(); };
}

// Undoes each hook of the constructor, so that a later tick does not call into a recorder that is
// gone. It writes to the harness, which therefore has to outlive the recorder.
WorldRecorder::~WorldRecorder() {
    h.afterTick = nullptr;
    Orvex::draw_submission_listener = nullptr;
    ss_call_listener = nullptr;
    draw_sprite_listener = nullptr;
    draw_text_listener = nullptr;
    ss_model_playback(false);
    live = nullptr;
}

// Writes the "step N" head only when the step's first fact arrives, which is how steps without a
// change stay out of the trace. The caller must have set stepOpen to false for a new step.
void WorldRecorder::line(const std::string& text) {
    if (!stepOpen) {
        trace += "step " + std::to_string(step) + "\n";
        stepOpen = true;
    }
    trace += text;
    trace += '\n';
}

void WorldRecorder::soundCall(const char* call, double id, double value) {
    const std::string what = call;
    // A volume or pitch is heard only while the sound plays: it is written
    // when the sound starts, and at the end of a step in which it changed
    // while the sound played. A stop counts when it stops a playing sound
    // (the bank tells before it stops).
    if (what == "vol" || what == "pitch") {
        (what == "vol" ? soundVolumes : soundPitches)[int(id)].set = value;
        return;
    }
    if (what == "stop" && ss_isplaying(id) != 1) return;
    // The settings go in before the call itself: a volume of 0.5 set for a silent sound 7 is
    // written as "s vol 7 0.5" just ahead of "s play 7 0".
    if (what == "play" || what == "loop") soundSettings(int(id));
    char text[96];
    std::snprintf(text, sizeof text, "s %s %g %.9g", call, id, value);
    eventsThisStep.push_back(text);
}

// `set` is the value the game asked for last, `told` the one the trace last showed. Only a
// difference is written, so a volume changed and put back within a step leaves no line.
void WorldRecorder::soundSettings(int id) {
    for (auto* settings : {&soundVolumes, &soundPitches}) {
        auto known = settings->find(id);
        if (known == settings->end() || known->second.set == known->second.told) continue;
        known->second.told = known->second.set;
        char text[96];
        std::snprintf(text, sizeof text, "s %s %d %.9g",
                      settings == &soundVolumes ? "vol" : "pitch", id, known->second.set);
        eventsThisStep.push_back(text);
    }
}

// Gathers the ids of both maps, each once and in ascending order, so the lines come in the same
// order on every run. The settings of a sound that is not playing wait until it starts.
void WorldRecorder::playingSoundSettings() {
    std::vector<int> ids;
    for (const auto& v : soundVolumes) ids.push_back(v.first);
    for (const auto& p : soundPitches) ids.push_back(p.first);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids)
        if (ss_isplaying(id) == 1) soundSettings(id);
}

void WorldRecorder::spriteDrawn(const Entity* by, const void* sprite, int frame, unsigned colour,
                                float alpha) {
    // The entity's draws of this step so far, separated by commas in the order they were made.
    std::string& draws = drawsThisStep[by];
    // The sprite's name when it is not the entity's own, the colour when not
    // white, the alpha when not 1: "spr_x:3/FF0000FF@0.5", ":3".
    std::string draw =
        (sprite == by->sprite ? "" : spriteName(sprite)) + ":" + std::to_string(frame);
    if (colour != 0xFFFFFFFFu) draw += "/" + hex(colour);
    if (alpha != 1) draw += "@" + number(alpha);
    // Repeats of the same draw are counted: "spr_x:0*3".
    const size_t last = draws.rfind(',') == std::string::npos ? 0 : draws.rfind(',') + 1;
    std::string tail = draws.substr(last);
    const size_t star = tail.find('*');
    const std::string lastDraw = tail.substr(0, star);
    if (!draws.empty() && lastDraw == draw) {
        // A draw without a star stands for one. With ":3" last, a further ":3" makes it ":3*2" and
        // the next one ":3*3". Only neighbours are counted together: a, b, a stays three entries,
        // as the order of drawing matters.
        const int count = star == std::string::npos ? 1 : std::atoi(tail.c_str() + star + 1);
        draws.replace(last, std::string::npos, draw + "*" + std::to_string(count + 1));
    } else {
        if (!draws.empty()) draws += ',';
        draws += draw;
    }
}

void WorldRecorder::drawSubmitted(const char* what, const void* bytes, size_t size) {
    // The name (with its end) and the size keep one call's bytes apart
    // from the next one's.
    const auto mix = [this](const void* data, size_t count) {
        // Unsigned, so that a byte above 7F is not widened with its sign into the upper bits of
        // the digest.
        const unsigned char* p = static_cast<const unsigned char*>(data);
        uint64_t digest = drawDigest;
        for (size_t i = 0; i < count; ++i) digest = (digest ^ p[i]) * 1099511628211ull;
        drawDigest = digest;
    };
    mix(what, std::strlen(what) + 1);
    // A fixed 64-bit length, so the number of bytes mixed in does not hang on the width of size_t.
    const uint64_t length = size;
    mix(&length, sizeof length);
    mix(bytes, size);
    if (keepDrawText) drawsThisStepText += describeSubmission(what, bytes, size);
}

void WorldRecorder::recordDraws() {
    char digest[24];
    std::snprintf(digest, sizeof digest, "%016llX", (unsigned long long)drawDigest);
    // A step whose digest equals the last one written gets no line. The draw log follows the same
    // rule, so its steps are those with a d line in the trace.
    if (digest != lastDrawDigest) {
        line(std::string("d ") + digest);
        if (keepDrawText)
            drawLog += "step " + std::to_string(step) + " d " + digest + "\n" + drawsThisStepText;
        lastDrawDigest = digest;
    }
    // Each step's digest starts afresh and tells of that step alone. A step that drew nothing gets
    // the start value, which is written when the last digest was another.
    drawDigest = DIGEST_START;
    drawsThisStepText.clear();
}

// Turns the output printed since the last call into "o" events. outputRead is how far the output
// has been read, and pendingOutput keeps a line that has no newline yet: "ti" in one step and "ck
// 2" with its newline in the next give one "tick 2", in the later step. With partialToo the
// unfinished rest counts as a line, for the end of a run.
void WorldRecorder::recordOutput(bool partialToo) {
    const std::string fresh = h.outputFrom(outputRead);
    outputRead += long(fresh.size());
    pendingOutput += fresh;
    size_t start = 0;
    std::vector<std::string> lines;
    for (size_t end; (end = pendingOutput.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string text = pendingOutput.substr(start, end - start);
        if (!deviceLine(text)) lines.push_back("o " + escape(steadyLine(text, h.root()), true));
    }
    // Drops the finished lines and keeps what follows the last newline.
    pendingOutput.erase(0, start);
    if (partialToo && !pendingOutput.empty()) {
        if (!deviceLine(pendingOutput))
            lines.push_back("o " + escape(steadyLine(pendingOutput, h.root()), true));
        pendingOutput.clear();
    }
    // The frame-by-frame log repeats itself: a step that printed just what
    // the step before it did shows "o^".
    if (!lines.empty() && lines == lastOutput) {
        eventsThisStep.push_back("o^");
        return;
    }
    for (const std::string& text : lines) eventsThisStep.push_back(text);
    // Also done when the step printed nothing, so "o^" refers to the step directly before: after a
    // silent step the same lines are written out again.
    lastOutput = std::move(lines);
}

// Reads the files below the root whole and compares them with the last step's. Both maps are
// sorted by path, so the events do not depend on the order in which the folder lists its files. In
// the first step there is nothing to compare with, and each file found is written.
void WorldRecorder::recordFiles() {
    std::map<std::string, std::string> now;
    std::error_code error;
    const fs::path root = h.root();
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_symlink()) {
            it.disable_recursion_pending();  // the game's data, read only
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string relative = fs::relative(it->path(), root).string();
        // Compared with the bare names, so only these two in the root itself are passed over.
        if (relative == "stdout.txt" || relative == "stderr.txt") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        now[relative] = bytes.str();
    }
    for (const auto& file : now) {
        auto known = lastFiles.find(file.first);
        if (known == lastFiles.end() || known->second != file.second)
            eventsThisStep.push_back("f " + escape(file.first, false) + " " +
                                     escape(file.second, false));
    }
    // A file that is there no longer is told once, since lastFiles forgets it below.
    for (const auto& file : lastFiles)
        if (!now.count(file.first))
            eventsThisStep.push_back("f " + escape(file.first, false) + " (removed)");
    lastFiles = std::move(now);
}

// Writes the room and the entities straight into the trace, as differences from the step before.
// Entities have no lasting identity here, only their place among their kind: if DOOR#0 leaves and
// DOOR#1 stays, the one left becomes DOOR#0, its differing fields are written under that key, and
// "DOOR#1 gone" follows.
void WorldRecorder::recordEntities() {
    const std::string roomNow = __quorlsroom ? std::to_string(room) : "-1";
    if (roomNow != lastRoom) line("room " + roomNow);
    lastRoom = roomNow;

    std::map<std::string, std::map<std::string, std::string>> now;
    std::map<unsigned short, int> seen;
    std::vector<std::string> order;
    for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next) {
        const std::string key = kindName(e->kind) + "#" + std::to_string(seen[e->kind]++);
        auto& fields = now[key];
        fields["x"] = number(e->x);
        fields["y"] = number(e->y);
        fields["sprite"] = spriteName(e->sprite);
        // Only the whole frame counts: a move from 2.2 to 2.7 is no change, one from 2.7 to 3.1
        // is.
        fields["frame"] = std::to_string(int(std::floor(e->image_index)));
        fields["visible"] = std::to_string(int(e->visible));
        fields["depth"] = std::to_string(int(e->depth));
        auto draws = drawsThisStep.find(e);
        fields["draws"] = draws == drawsThisStep.end() ? "-" : draws->second;
        auto texts = textsThisStep.find(e);
        if (texts != textsThisStep.end()) fields["text"] = textValue(texts->second);
        // Kept apart because `now` is sorted by key, while the lines are to follow the entity
        // list.
        order.push_back(key);
    }
    static const char* const FIELD_ORDER[] = {"x",       "y",     "sprite", "frame",
                                              "visible", "draws", "text",   "depth"};
    for (const std::string& key : order) {
        const auto& fields = now[key];
        auto before = lastEntities.find(key);
        std::string changed;
        for (const char* field : FIELD_ORDER) {
            auto value = fields.find(field);
            const std::string shownValue = value == fields.end() ? "" : value->second;
            std::string oldValue;
            if (before != lastEntities.end()) {
                auto old = before->second.find(field);
                oldValue = old == before->second.end() ? "" : old->second;
            }
            // A new entity shows each field that has a value, a known one only those that differ.
            // An entity that stops drawing text loses the field and shows "text=" with nothing
            // after it.
            if (before == lastEntities.end() ? !shownValue.empty() : shownValue != oldValue)
                changed += std::string(" ") + field + "=" + shownValue;
        }
        if (!changed.empty()) line("e " + key + changed);
    }
    for (const auto& old : lastEntities)
        if (!now.count(old.first)) line("e " + old.first + " gone");
    lastEntities = std::move(now);
    // Both maps are keyed by the entity's address, which may be used again for another entity, so
    // they must not last beyond the step. What an entity drew before it left the list is dropped
    // with them.
    drawsThisStep.clear();
    textsThisStep.clear();
}

void WorldRecorder::writeEvents() {
    std::vector<std::vector<std::string>> folded;
    const std::vector<std::string> events = foldRuns(eventsThisStep, &folded);
    size_t nextRun = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        // foldRuns hands back the runs in the order of their folded lines, so the next one belongs
        // to this event. The key counts events from 1, as Difference does: a sound call followed
        // by a run puts the run at event 2.
        if (readRun(events[i]).count) runs[{step, int(i + 1)}] = std::move(folded[nextRun++]);
        line(events[i]);
    }
    eventsThisStep.clear();
}

// Empty when that event is no run. The events of an unfinished step are filed by text(), so ask
// after calling it.
std::vector<std::string> WorldRecorder::runAt(int atStep, int event) const {
    auto found = runs.find({atStep, event});
    return found == runs.end() ? std::vector<std::string>() : found->second;
}

// The order shapes the trace: output and files only add to the events, behind the sound calls of
// the tick, while entities and draws write their lines at once. writeEvents has to come last, so
// that the events stand below the state of their step and the list is empty for the next one.
void WorldRecorder::recordStep() {
    ++step;
    stepOpen = false;
    ss_advance_playback(ORVEX_TICK_INTERVAL);
    playingSoundSettings();
    recordOutput(false);
    recordFiles();
    recordEntities();
    recordDraws();
    writeEvents();
}

// Meant to be called once, at the end: what came after the last full tick goes under one more step
// number, and each call would count on. If there is nothing new, no step line appears. The
// entities are not read again, so a tick cut short leaves its sounds, output, files and draws but
// no changed fields.
std::string WorldRecorder::text() {
    stepOpen = false;
    ++step;
    recordOutput(true);
    recordFiles();  // what a save at an exit wrote
    // What a tick cut short drew (a digest of nothing is the start value).
    if (drawDigest != DIGEST_START) recordDraws();
    writeEvents();
    return trace;
}

}  // namespace traces
