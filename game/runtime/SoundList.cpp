// The sound list table and its row loader (see SoundList.h).
#include "SoundList.h"

#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "SoundIdsArpeggio.h"
#include "SoundIdsCracks.h"
#include "SoundIdsDarkWorld.h"
#include "SoundIdsDoors.h"
#include "SoundIdsExplosions.h"
#include "SoundIdsFanfare.h"
#include "SoundIdsFlowers.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHookLaunch.h"
#include "SoundIdsHums.h"
#include "SoundIdsMagic.h"
#include "SoundIdsMusic.h"
#include "SoundIdsNoise.h"
#include "SoundIdsReplies.h"
#include "SoundIdsRope.h"
#include "SoundIdsTraversal.h"
#include "SoundIdsTyping.h"
#include "SoundIdsVoices.h"
#include "SoundIdsWarps.h"
#include "SoundIdsWaterfalls.h"
#include "SoundIdsWords.h"
#include "SoundListSize.h"

// Six sounds share klrbgungun.ogg, five arpo.ogg and two zza.ogg; each music
// track but no_disguise is followed by its x twin.
const SoundListRow kSoundList[kSoundListSize] = {
    // clang-format off
    // id  global                    file                             kind              volume  base frequency          read from
    { 0, &_GLOBAL_rope1,            "SOUNDS/thwip.ogg",              SoundKind::Effect,  5000, nullptr,                 nullptr},
    { 1, &_GLOBAL_rope2,            "SOUNDS/drdrdt.ogg",             SoundKind::Effect,  5000, nullptr,                 nullptr},
    { 2, &_GLOBAL_rope3,            "SOUNDS/doot.ogg",               SoundKind::Effect,  4500, nullptr,                 nullptr},
    { 3, &_GLOBAL_walk,             "SOUNDS/ah.ogg",                 SoundKind::Effect,  4250, &_GLOBAL_walkFreq,       nullptr},
    { 4, &_GLOBAL_impact,           "SOUNDS/krch.ogg",               SoundKind::Effect,  4250, nullptr,                 nullptr},
    { 5, &_GLOBAL_fanfare,          "SOUNDS/bmmpmm.ogg",             SoundKind::Effect,  4500, &_GLOBAL_fanfareFreq,    nullptr},
    { 6, &_GLOBAL_ooh,              "SOUNDS/ooo.ogg",                SoundKind::Effect,  4250, &_GLOBAL_oohFreq,        nullptr},
    { 7, &_GLOBAL_type,             "SOUNDS/tak.ogg",                SoundKind::Effect,  4250, &_GLOBAL_typeFreq,       nullptr},
    { 8, &_GLOBAL_ok,               "SOUNDS/ok.ogg",                 SoundKind::Effect,  5000, nullptr,                 nullptr},
    { 9, &_GLOBAL_uhuh,             "SOUNDS/uhuh.ogg",               SoundKind::Effect,  5000, nullptr,                 nullptr},
    {10, &_GLOBAL_ope,              "SOUNDS/ope.ogg",                SoundKind::Effect,  5000, nullptr,                 nullptr},
    {11, &_GLOBAL_talk1,            "SOUNDS/wep.ogg",                SoundKind::Effect,  4250, &_GLOBAL_talk1Freq,      nullptr},
    {12, &_GLOBAL_talk2,            "SOUNDS/okr.ogg",                SoundKind::Effect,  4250, &_GLOBAL_talk2Freq,      nullptr},
    {13, &_GLOBAL_talk3,            "SOUNDS/mwow.ogg",               SoundKind::Effect,  4250, &_GLOBAL_talk3Freq,      nullptr},
    {14, &_GLOBAL_talk4,            "SOUNDS/wowm.ogg",               SoundKind::Effect,  4250, &_GLOBAL_talk4Freq,      nullptr},
    {15, &_GLOBAL_activate,         "SOUNDS/kshee.ogg",              SoundKind::Effect,  4500, nullptr,                 nullptr},
    {16, &_GLOBAL_unlock,           "SOUNDS/nyeahh.ogg",             SoundKind::Effect,  4500, &_GLOBAL_unlockFreq,     nullptr},
    {17, &_GLOBAL_doorway,          "SOUNDS/beeun.ogg",              SoundKind::Effect,  4500, nullptr,                 nullptr},
    {18, &_GLOBAL_summon,           "SOUNDS/byomp.ogg",              SoundKind::Effect,  5250, nullptr,                 nullptr},
    {19, &_GLOBAL_nommus,           "SOUNDS/pmoyb.ogg",              SoundKind::Effect,  5250, nullptr,                 nullptr},
    {20, &_GLOBAL_twinkle,          "SOUNDS/rngg.ogg",               SoundKind::Effect,   500, nullptr,                 nullptr},
    {21, &_GLOBAL_crack,            "SOUNDS/pshew.ogg",              SoundKind::Effect,  5250, nullptr,                 nullptr},
    {22, &_GLOBAL_glorp,            "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  5000, &_GLOBAL_glorpFreq,      nullptr},
    {23, &_GLOBAL_glorp1,           "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  4500, nullptr,                 nullptr},
    {24, &_GLOBAL_glorp2,           "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  4500, nullptr,                 nullptr},
    {25, &_GLOBAL_glorp3,           "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  4500, nullptr,                 nullptr},
    {26, &_GLOBAL_glorp4,           "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  4500, nullptr,                 nullptr},
    {27, &_GLOBAL_glorp5,           "SOUNDS/klrbgungun.ogg",         SoundKind::Effect,  4500, nullptr,                 nullptr},
    {28, &_GLOBAL_ascend,           "SOUNDS/bsh.ogg",                SoundKind::Effect,  4500, nullptr,                 nullptr},
    {29, &_GLOBAL_haunt,            "SOUNDS/vipwhup.ogg",            SoundKind::Effect,   500, &_GLOBAL_hauntFreq,      nullptr},
    {30, &_GLOBAL_ehh,              "SOUNDS/uhhehh.ogg",             SoundKind::Effect,  4500, nullptr,                 nullptr},
    {31, &_GLOBAL_ghostahh,         "SOUNDS/ahhh.ogg",               SoundKind::Effect,  4500, nullptr,                 nullptr},
    {32, &_GLOBAL_ghosthha,         "SOUNDS/hhha.ogg",               SoundKind::Effect,  4500, nullptr,                 nullptr},
    {33, &_GLOBAL_kowkvvw,          "SOUNDS/kowkvvw.ogg",            SoundKind::Effect,  4500, &_GLOBAL_kowkvvwFreq,    nullptr},
    {34, &_GLOBAL_klshk,            "SOUNDS/klshk.ogg",              SoundKind::Effect,  4500, nullptr,                 nullptr},
    {35, &_GLOBAL_kvvvohhh,         "SOUNDS/kvvvohhh.ogg",           SoundKind::Effect,  4500, &_GLOBAL_kvvvohhhFreq,   nullptr},
    {36, &_GLOBAL_hum1,             "SOUNDS/eee.ogg",                SoundKind::Effect,   500, &_GLOBAL_hum1Freq,       nullptr},
    {37, &_GLOBAL_hum2,             "SOUNDS/vshvsh.ogg",             SoundKind::Effect,  6000, nullptr,                 nullptr},
    {38, &_GLOBAL_hum3,             "SOUNDS/bwowow.ogg",             SoundKind::Effect,  9000, &_GLOBAL_hum3Freq,       nullptr},
    {39, &_GLOBAL_hum4,             "SOUNDS/blopppgggg.ogg",         SoundKind::Effect,  3500, nullptr,                 nullptr},
    {40, &_GLOBAL_hum5,             "SOUNDS/brzz.ogg",               SoundKind::Effect,   500, &_GLOBAL_hum5Freq,       nullptr},
    {41, &_GLOBAL_feed,             "SOUNDS/feed.ogg",               SoundKind::Effect,  4250, nullptr,                 nullptr},
    {42, &_GLOBAL_me,               "SOUNDS/me.ogg",                 SoundKind::Effect,  4250, nullptr,                 nullptr},
    {43, &_GLOBAL_u,                "SOUNDS/you.ogg",                SoundKind::Effect,  4250, nullptr,                 nullptr},
    {44, &_GLOBAL_kno,              "SOUNDS/know.ogg",               SoundKind::Effect,  4250, nullptr,                 nullptr},
    {45, &_GLOBAL_wut,              "SOUNDS/what.ogg",               SoundKind::Effect,  4250, nullptr,                 nullptr},
    {46, &_GLOBAL_i,                "SOUNDS/i.ogg",                  SoundKind::Effect,  4250, nullptr,                 nullptr},
    {47, &_GLOBAL_luv,              "SOUNDS/luv.ogg",                SoundKind::Effect,  4250, nullptr,                 nullptr},
    {48, &_GLOBAL_pizza,            "SOUNDS/pizza.ogg",              SoundKind::Effect,  4250, nullptr,                 nullptr},
    {49, &_GLOBAL_ii,               "SOUNDS/ii.ogg",                 SoundKind::Effect,  4250, nullptr,                 nullptr},
    {50, &_GLOBAL_will,             "SOUNDS/will.ogg",               SoundKind::Effect,  4250, nullptr,                 nullptr},
    {51, &_GLOBAL_eat,              "SOUNDS/eat.ogg",                SoundKind::Effect,  4250, nullptr,                 nullptr},
    {52, &_GLOBAL_all,              "SOUNDS/all.ogg",                SoundKind::Effect,  4250, nullptr,                 nullptr},
    {53, &_GLOBAL_of,               "SOUNDS/of.ogg",                 SoundKind::Effect,  4250, nullptr,                 nullptr},
    {54, &_GLOBAL_the,              "SOUNDS/the.ogg",                SoundKind::Effect,  4250, nullptr,                 nullptr},
    {55, &_GLOBAL_pi,               "SOUNDS/pi.ogg",                 SoundKind::Effect,  4250, nullptr,                 nullptr},
    {56, &_GLOBAL_zza,              "SOUNDS/zza.ogg",                SoundKind::Effect,  8000, nullptr,                 nullptr},
    {57, &_GLOBAL_zaza,             "SOUNDS/zza.ogg",                SoundKind::Effect,  2000, &_GLOBAL_zazaFreq,       nullptr},
    {58, &_GLOBAL_bkroo,            "SOUNDS/bkroo.ogg",              SoundKind::Effect,  8000, nullptr,                 nullptr},
    {59, &_GLOBAL_vum,              "SOUNDS/vumvum.ogg",             SoundKind::Effect,  8000, nullptr,                 nullptr},
    {60, &_GLOBAL_la,               "SOUNDS/la.ogg",                 SoundKind::Effect,  1000, &_GLOBAL_laFreq,         nullptr},
    {61, &_GLOBAL_yeah,             "SOUNDS/yeah.ogg",               SoundKind::Effect,  1000, &_GLOBAL_yeahFreq,       nullptr},
    {62, &_GLOBAL_beep,             "SOUNDS/beeeeeeep.ogg",          SoundKind::Effect,  4250, &_GLOBAL_beepFreq,       nullptr},
    {63, &_GLOBAL_hhh,              "SOUNDS/hhh.ogg",                SoundKind::Effect,  5000, &_GLOBAL_hhhFreq,        nullptr},
    {64, &_GLOBAL_bleeahh,          "SOUNDS/bleebleeahh.ogg",        SoundKind::Effect,  6500, &_GLOBAL_bleeahhFreq,    nullptr},
    {65, &_GLOBAL_hhaeelb,          "SOUNDS/hhaeelbeelb.ogg",        SoundKind::Effect,  6500, &_GLOBAL_hhaeelbFreq,    nullptr},
    {66, &_GLOBAL_arps,             "SOUNDS/arps.ogg",               SoundKind::Effect,  6500, nullptr,                 nullptr},
    {67, &_GLOBAL_arpo1,            "SOUNDS/arpo.ogg",               SoundKind::Effect,  3050, nullptr,                 nullptr},
    {68, &_GLOBAL_arpo2,            "SOUNDS/arpo.ogg",               SoundKind::Effect,  3050, nullptr,                 nullptr},
    {69, &_GLOBAL_arpo3,            "SOUNDS/arpo.ogg",               SoundKind::Effect,  3050, nullptr,                 nullptr},
    {70, &_GLOBAL_arpo4,            "SOUNDS/arpo.ogg",               SoundKind::Effect,  3050, nullptr,                 nullptr},
    {71, &_GLOBAL_arpo5,            "SOUNDS/arpo.ogg",               SoundKind::Effect,  3050, &_GLOBAL_arpoFreq,       &_GLOBAL_arpo1},
    {72, &_GLOBAL_yum,              "SOUNDS/yum.ogg",                SoundKind::Effect,  6500, nullptr,                 nullptr},
    {73, &_GLOBAL_strangeclimes,    "SOUNDS/strange_climes.ogg",     SoundKind::Music , 15000, nullptr,                 nullptr},
    {74, &_GLOBAL_xstrangeclimes,   "SOUNDS/xstrange_climes.ogg",    SoundKind::Music , 15000, nullptr,                 nullptr},
    {75, &_GLOBAL_nodisguise,       "SOUNDS/no_disguise.ogg",        SoundKind::Music , 15000, &_GLOBAL_nodisguiseFreq, nullptr},
    {76, &_GLOBAL_sciencehymn,      "SOUNDS/science_hymn.ogg",       SoundKind::Music , 15000, nullptr,                 nullptr},
    {77, &_GLOBAL_xsciencehymn,     "SOUNDS/xscience_hymn.ogg",      SoundKind::Music , 15000, nullptr,                 nullptr},
    {78, &_GLOBAL_harmonyzone,      "SOUNDS/harmony_zone.ogg",       SoundKind::Music , 15000, nullptr,                 nullptr},
    {79, &_GLOBAL_xharmonyzone,     "SOUNDS/xharmony_zone.ogg",      SoundKind::Music , 15000, nullptr,                 nullptr},
    {80, &_GLOBAL_roroomsoms,       "SOUNDS/roroomsoms.ogg",         SoundKind::Music , 15000, nullptr,                 nullptr},
    {81, &_GLOBAL_xroroomsoms,      "SOUNDS/xroroomsoms.ogg",        SoundKind::Music , 15000, nullptr,                 nullptr},
    {82, &_GLOBAL_wordbirds,        "SOUNDS/word_birds.ogg",         SoundKind::Music , 15000, nullptr,                 nullptr},
    {83, &_GLOBAL_xwordbirds,       "SOUNDS/xword_birds.ogg",        SoundKind::Music , 15000, nullptr,                 nullptr},
    {84, &_GLOBAL_pillpops,         "SOUNDS/pill_pops.ogg",          SoundKind::Music , 15000, nullptr,                 nullptr},
    {85, &_GLOBAL_xpillpops,        "SOUNDS/xpill_pops.ogg",         SoundKind::Music , 15000, nullptr,                 nullptr},
    {86, &_GLOBAL_parents,          "SOUNDS/parents.ogg",            SoundKind::Music , 15000, nullptr,                 nullptr},
    {87, &_GLOBAL_xparents,         "SOUNDS/xparents.ogg",           SoundKind::Music , 15000, nullptr,                 nullptr},
    {88, &_GLOBAL_songofvantu,      "SOUNDS/song_of_vantu.ogg",      SoundKind::Music , 15000, nullptr,                 nullptr},
    {89, &_GLOBAL_xsongofvantu,     "SOUNDS/xsong_of_vantu.ogg",     SoundKind::Music , 15000, nullptr,                 nullptr},
    {90, &_GLOBAL_ssspaceburial,    "SOUNDS/ssspace_burial.ogg",     SoundKind::Music , 15000, nullptr,                 nullptr},
    {91, &_GLOBAL_xssspaceburial,   "SOUNDS/xssspace_burial.ogg",    SoundKind::Music , 15000, nullptr,                 nullptr},
    // clang-format on
};

// Loads one row in a fixed order: take an id, load the file, set the volume, then read the
// frequency. The id is asked for before the load, so the code relies on the load that follows
// taking exactly that id; another load slipped in between would leave the global naming the wrong
// sound. The number in the row's first column is not read here: the global gets what
// ss_getnextsoundid answers. The path comes from the caller because the two list loaders below
// build it differently; row.file is not used here.
void loadSoundListRow(const SoundListRow& row, const std::string& path) {
    *row.global = ss_getnextsoundid();
    // Only the kind picks the loader, not the file name or folder, since effects and music both
    // lie under SOUNDS/. A kind other than Music goes to ss_loadsound. In the table, rows 73 to 91
    // are Music and rows 0 to 72 are Effect.
    if (row.kind == SoundKind::Music)
        ss_loadmusic(path);
    else
        ss_loadsound(path);
    // The volume goes to the id, not to the file, so rows that share a file can differ: glorp
    // plays klrbgungun.ogg at 5000, while glorp1 to glorp5 play the same file at 4500. It is set
    // after the load because the id has no sound of its own before that.
    ss_setvol(*row.global, row.volume);
    // A row without a base frequency skips this step, and no frequency global is written for it.
    // Otherwise the frequency is read from the row's own sound, unless frequencyOf names another
    // global. Row 3 reads walk's frequency into _GLOBAL_walkFreq; row 71 loads arpo5 but reads
    // arpo1's frequency into _GLOBAL_arpoFreq. The pointer is followed only now, so it yields the
    // id that row 67 stored a moment before. A row named by frequencyOf must therefore stand
    // earlier in the table, or the id read here would be an old one.
    if (row.baseFrequency)
        *row.baseFrequency = ss_getfreq(row.frequencyOf ? *row.frequencyOf : *row.global);
}

// Loads the whole list from a folder the caller names, without the decode-ahead step of
// loadBundledSoundList. The ids, volumes and frequencies are set by the same row loader, so both
// ways fill the same globals.
void loadSoundList(const std::string& resourcesDir) {
    // The separator is added here, so resourcesDir is expected without a slash at its end: "res"
    // and row 0 give "res/SOUNDS/thwip.ogg". An empty resourcesDir gives "/SOUNDS/thwip.ogg", a
    // path from the root and not from the current folder. Rows load in table order, which row 71
    // needs, as it reads the frequency through arpo1.
    for (const SoundListRow& row : kSoundList) loadSoundListRow(row, resourcesDir + "/" + row.file);
}

// Builds the full path of each row's file through working_directory_file, for both the preload and
// the bundled load, so that the two name the files in the same way. The result runs parallel to
// the table: entry i belongs to kSoundList[i].
static std::vector<std::string> bundledSoundPaths() {
    std::vector<std::string> paths;
    // Repeated files stay in the list on purpose of that pairing: klrbgungun.ogg stands at 22 to
    // 27. Were repeats dropped, bsh.ogg would move from 28 to 23, and glorp1 would load the sound
    // meant for ascend.
    for (const SoundListRow& row : kSoundList) paths.push_back(working_directory_file(row.file));
    return paths;
}

// Lends the table to other code as its start and its length. The table lives as long as the
// program and its rows are const, but the globals the rows point to are not: a caller that follows
// row.global before the list has loaded finds no valid sound id there yet.
SoundListRows soundListRows() { return {kSoundList, kSoundListSize}; }

// Passes the bundled paths on ahead of the real load. No id is taken and no global is written
// here, so loadBundledSoundList must still run before a sound can be played by its global. The
// path list is a temporary that is gone when this statement ends, so work that outlasts the call
// needs its own copy of the strings.
void preloadBundledSoundList() { ss_preload(bundledSoundPaths()); }

// Loads the bundled list in three steps: build the paths, announce them all for decoding, then
// load row by row. Each run asks for new ids and overwrites the globals, so an id copied out of a
// global before a second run may no longer match it.
std::vector<std::string> loadBundledSoundList() {
    const std::vector<std::string> paths = bundledSoundPaths();
    // Must come before the loop, since a file announced after its own load would gain nothing. The
    // paths are given in the same order in which the loop asks for them.
    ss_decode_ahead(paths);
    // Runs by index because row and path come from two parallel lists; at i = 71 the arpo5 row
    // meets the fifth arpo.ogg entry. The order must stay ascending, as that row needs the id
    // stored at i = 67.
    for (size_t i = 0; i < kSoundListSize; ++i) loadSoundListRow(kSoundList[i], paths[i]);
    // The caller gets one path per row, repeats included, so an index into this list also fits the
    // rows from soundListRows.
    return paths;
}
