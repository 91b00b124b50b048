// The console's command interpreter, line by line: the bytes appended, the
// sound restarted (ok or uhuh), and the effect on the console and the world.
// No window: the console state is a plain struct, the two sounds are short
// raw tones in the bank (OpenAL Soft's null output keeps them "playing").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Markers.h"
#include "QuorlsSound.h"
#include "RoomNames.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"
#include "TerminalCommands.h"
#include "TerminalTable.h"
#include "harness/ProgressFile.h"
#include "harness/SoundCalls.h"

namespace {

// The control bytes stay separate strings because a hex escape takes in each hex digit after it:
// "\x02ERR" in one literal would read as the byte 0x2E followed by RR.
const std::string G1 = "\x01";
const std::string G2 = "\x02";

// The one answer to every refused line in this suite. '#' is the line break of the console text,
// so a doubled "##" leaves an empty line.
const std::string ERROR_REPLY =
    "#" + G2 + "ERR" + G2 +
    " NO COMMAND FOR THAT##TYPE HELP [COMMAND] FOR USAGE##OR HELP FOR LIST OF COMMANDS#";
// Unlike the other fixed replies here it ends without a '#', which makes it 19 + 3 = 22 bytes.
const std::string FLASHING = "#FLASHING SHARECART" + G1 + G1 + G1;
const std::string OVERRIDE = "#" + G2 + " !!OVERRIDE PEMLOSTIRAKBUNDEFC!! " + G2;
const std::string LOCALHOST = "#LOCALHOST ERR" + G2 + "#     TERMINAL IN USE#";
const std::string WAITING = "#     WAITING FOR HANDSHAKE#";
const std::string HELP_LIST =
    "#AVAILABLE COMMANDS:#     SET#     TRAVEL#     DATA#     CLEAR#     EXIT#";
const std::string SET_SHORT =
    "#SYNTAX#     SET [VARIABLE] [T\\F]##TYPE HELP SET FOR LIST##OF VARIABLES#";
const std::string NO_TERMINALS = "#SYNTAX#     TRAVEL [TERMINAL]##AVAILABLE TERMINALS#     ERR" +
                                 G2 + "#     NO TERMINALS FOUND#";
const std::string READY = "vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#";
// Differs from READY only in two characters, '_' where READY has '.', in "vers_" and "II_VI". Both
// are 53 bytes long, so a length check can't tell them apart; only comparing the contents does.
const std::string OPENING = "vantu vers_ II_VI##_X_X_X_VMMMCMXI bytes free##ready#";
// The banner ends in the whole READY text, which makes 2 + 21 + 2 + 2 + 53 = 80 bytes. It replaces
// the console text and is not appended to it.
const std::string BANNER = G2 + G2 + " command buffer full " + G2 + G2 + "##" + READY;

// Stands for the sound and the answer together: run() expects Accepted with OK and Refused with
// UHUH.
enum Sound { OK, UHUH };

// Holds one console plus the globals that the interpreter reads and writes. Those globals outlive
// a test, so whatever a case relies on has to be put back in SetUp.
class TerminalCommands : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The sound system has to be started before
    // sounds are loaded, and the samples are static so that their bytes stay valid after this
    // function returns.
    static void SetUpTestSuite() {
        ss_init();
        static const std::vector<unsigned char> tone(16000, 128);  // two seconds
        _GLOBAL_ok = ss_loadsound(tone.data(), (int)tone.size());
        _GLOBAL_uhuh = ss_loadsound(tone.data(), (int)tone.size());
        // The checks of room_get_name in the travel word test rely on these names.
        SET_ALL_ROOM_NAMES();
    }

    // Called by the test framework before each test, and also by hand for each row of the reply
    // table. It sets text, names and target room but leaves the console's closing flag and timer
    // as they are, so a caller who wants those fresh must replace the console first.
    void SetUp() override {
        room = 20;
        // Zero markers mean that no terminal is discovered. The placeholder names end in a letter
        // for their slot, "abcdefghia" for 0 up to "abcdefghin" for 13, so a listing shows which
        // slot each name came from.
        for (int i = 0; i < TERMINAL_COUNT; ++i) {
            *TERMINAL_TABLE[i].marker = 0;
            console.terminalNames[i] = "abcdefghi" + std::string(1, char('a' + i));
        }
        _GLOBAL_DISSOLUTION = 0;
        _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
        _GLOBAL_GHOSTTERMINAL = false;
        // An ordinary story value, so that a change to the ending value can be seen.
        _GLOBAL_PIZZASLEFT = 2;
        BURRITO_GALAXY = false;
        // Not empty, so that run() can tell appending from replacing.
        console.text = "ECHO";
        console.targetRoom = room;
        // The tones outlast a single command, so one left over from the previous case is stopped
        // before the next is judged.
        ss_stopsound(_GLOBAL_ok);
        ss_stopsound(_GLOBAL_uhuh);
    }

    // Runs the line and checks the answer, the sound and the appended bytes.
    void run(const std::string& line, Sound sound, const std::string& appended) {
        SCOPED_TRACE("line \"" + line + "\"");
        const std::string before = console.text;
        // One recorder for each call, in place before the command runs, so that the two sound
        // checks below concern this line alone.
        harness::SoundCalls sounds;
        CommandAnswer answer = terminal_run_command(console, line);
        EXPECT_EQ(answer, sound == OK ? CommandAnswer::Accepted : CommandAnswer::Refused);
        // Both sounds are compared, so the wrong one has to stay silent as well as the right one
        // start.
        EXPECT_EQ(sounds.started(_GLOBAL_ok), sound == OK);
        EXPECT_EQ(sounds.started(_GLOBAL_uhuh), sound == UHUH);
        // Must be an ASSERT: it leaves run() if the old text is gone or cut short, and substr on
        // the next line would throw if the text were shorter than before. For the same reason a
        // line that replaces the text, such as "clear", can't be tested through run().
        ASSERT_EQ(console.text.substr(0, before.size()), before);
        EXPECT_EQ(console.text.substr(before.size()), appended);
    }

    // New for each test, but kept between calls of run() within one test, so its text grows from
    // call to call.
    TerminalConsole console;
};

// Checks the expected strings themselves, so that a slip in a constant above isn't mistaken for a
// wrong reply. LOCALHOST, for example, is 14 + 1 + 22 = 37 bytes. It also ties the program's own
// banner and opening texts to these copies.
TEST_F(TerminalCommands, RepliesHaveTheirByteCounts) {
    EXPECT_EQ(ERROR_REPLY.size(), 88u);
    EXPECT_EQ(FLASHING.size(), 22u);
    EXPECT_EQ(OVERRIDE.size(), 36u);
    EXPECT_EQ(LOCALHOST.size(), 37u);
    EXPECT_EQ(NO_TERMINALS.size(), 86u);
    EXPECT_EQ(BANNER.size(), 80u);
    EXPECT_EQ(TERMINAL_BANNER_TEXT, BANNER);
    EXPECT_EQ(OPENING.size(), 53u);
    EXPECT_EQ(TERMINAL_OPENING_TEXT, OPENING);
}

// Each line in room 20 with no terminal discovered: answer, bytes, effect.
TEST_F(TerminalCommands, LinesAndTheirRepliesAndEffects) {
    // A line without effect leaves closeTimer at 60 and targetRoom at 20. Leaving by EXIT sets
    // only closing, while an accepted journey also shortens the timer to 30 and changes the
    // target.
    struct Row {
        const char* line;
        Sound sound;
        std::string appended;
        bool closing;
        int closeTimer;
        int targetRoom;
    };
    // The rows fit a split at every single space, with empty fields counted. "help  set" has an
    // empty second field and lists the commands, "help   set" has four fields and is refused, and
    // " exit" has an empty first field. The trailing space in "travel gop3e qek " makes the
    // fourth, empty field that the code needs; without it, or with two spaces, the line is
    // refused. DEBUG is accepted with any of these tails and prints nothing.
    const Row rows[] = {
        // clang-format off
        {"", UHUH, ERROR_REPLY, false, 60, 20},
        {"exit", OK, FLASHING, true, 60, 20},
        {"exit now", OK, FLASHING, true, 60, 20},
        {"exit now please", UHUH, ERROR_REPLY, false, 60, 20},
        {" exit", UHUH, ERROR_REPLY, false, 60, 20},
        {"exits", UHUH, ERROR_REPLY, false, 60, 20},
        {"help", OK, HELP_LIST, false, 60, 20},
        {"help  set", OK, HELP_LIST, false, 60, 20},  // the second field is empty
        {"help   set", UHUH, ERROR_REPLY, false, 60, 20},
        {"help foo", UHUH, ERROR_REPLY, false, 60, 20},
        // HELP knows the five commands it lists, not DEBUG nor itself.
        {"help debug", UHUH, ERROR_REPLY, false, 60, 20},
        {"help help", UHUH, ERROR_REPLY, false, 60, 20},
        {"help clear", OK, "#TYPE CLEAR##TO CLEAR THE COMMAND BUFFER#", false, 60, 20},
        {"help exit", OK, "#TYPE EXIT##TO CLOSE CONNECTION TO VANTU##AND UPDATE VARIABLE STATES", false, 60, 20},
        // clang-format on
        {"help set", OK,
         "#SYNTAX#     SET [VARIABLE] [T\\F]##VARIABLES#     BOMBS#     WATERFALLS#     ESCALATORS#"
         "     FERRY#     MAGIC#     GHOSTS#     DOORS#     WARP#",
         false, 60, 20},
        {"help data", OK,
         "#SYNTAX#     DATA [SEND\\RECV] [CODE]##SEND OR RECEIVE SCIENCE DATA##TO SCIENCE DEVICE "
         "WITH "
         "DATA## ACCESS PASSCODE#",
         false, 60, 20},
        {"help travel", OK, NO_TERMINALS, false, 60, 20},
        {"set", OK, SET_SHORT, false, 60, 20},
        {"set  t", OK, SET_SHORT, false, 60, 20},
        {"set bomb x", UHUH, ERROR_REPLY, false, 60, 20},
        {"set bomb", UHUH, ERROR_REPLY, false, 60, 20},
        {"set lava t", UHUH, ERROR_REPLY, false, 60, 20},
        {"set bomb t x", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel nowhere", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel outergates", OK, LOCALHOST, false, 60, 20},
        {"travel pizzaplace", OK, OVERRIDE, true, 30, 2},
        {"travel  pizzaplace", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel echochambr now", OK, OVERRIDE, true, 30, 45},
        {"travel worldatlas", OK, OVERRIDE, true, 30, 74},
        {"travel gop3e qek", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel gop3e qek ", OK, FLASHING, true, 60, 20},
        {"travel gop3e qek anything", OK, FLASHING, true, 60, 20},
        {"travel gop3e qek  ", UHUH, ERROR_REPLY, false, 60, 20},
        {"travel gop3e qex ", UHUH, ERROR_REPLY, false, 60, 20},
        {"data", UHUH, ERROR_REPLY, false, 60, 20},
        {"data send 1234", OK, WAITING, false, 60, 20},
        {"data recv 1234 x", OK, WAITING, false, 60, 20},
        {"data recv 1234 x y", UHUH, ERROR_REPLY, false, 60, 20},
        {"data push 1234", UHUH, ERROR_REPLY, false, 60, 20},
        {"debug", OK, "", false, 60, 20},
        {"debug go worldatlas", OK, "", true, 30, 74},
        {"debug go hazbrulqeltodwamsy", OK, "", true, 30, 75},
        {"debug go undefined", OK, "", false, 60, 20},
        {"debug go nowhere", OK, "", false, 60, 20},
        {"debug  go worldatlas", OK, "", false, 60, 20},
        {"debug go pizzaplace and more words", OK, "", true, 30, 2},
    };
    for (const Row& row : rows) {
        // The order matters: the new console resets closing and closeTimer, then SetUp fills in
        // its text, names and target room. The other way round, those three would be lost.
        console = TerminalConsole();
        SetUp();
        run(row.line, row.sound, row.appended);
        EXPECT_EQ(console.closing != 0, row.closing) << row.line;
        EXPECT_EQ(console.closeTimer, row.closeTimer) << row.line;
        EXPECT_EQ(console.targetRoom, row.targetRoom) << row.line;
        // Holds for "debug go hazbrulqeltodwamsy" too: DEBUG GO reaches room 75 without counting
        // it for the ghost loop, as TRAVEL would.
        EXPECT_EQ(_GLOBAL_DISSOLUTION, 0) << row.line;
    }
}

// Nine words for eight switches: "bomb" and "bombs" share one, and "escalators" works the switch
// named _GLOBAL_ladders.
TEST_F(TerminalCommands, SetChangesOnlyItsSwitch) {
    struct Row {
        const char* word;
        bool* sw;
        const char* label;
    };
    const Row rows[] = {
        // clang-format off
        {"bombs", &_GLOBAL_bombs, "BOMBS"},           {"bomb", &_GLOBAL_bombs, "BOMBS"},
        {"waterfalls", &_GLOBAL_waterfalls, "WATERFALLS"}, {"escalators", &_GLOBAL_ladders, "ESCALATORS"},
        {"ferry", &_GLOBAL_ferry, "FERRY"},            {"magic", &_GLOBAL_magic, "MAGIC"},
        {"ghosts", &_GLOBAL_ghosts, "GHOSTS"},         {"doors", &_GLOBAL_doors, "DOORS"},
        {"warp", &_GLOBAL_warp, "WARP"},
        // clang-format on
    };
    bool* all[] = {&_GLOBAL_bombs, &_GLOBAL_waterfalls, &_GLOBAL_ladders, &_GLOBAL_ferry,
                   &_GLOBAL_magic, &_GLOBAL_ghosts,     &_GLOBAL_doors,   &_GLOBAL_warp};
    for (const Row& row : rows) {
        // Goes both ways, because one direction alone would miss a command that changes nothing or
        // changes too much. For "magic", "t" must turn on _GLOBAL_magic among eight false
        // switches, then "f" must turn off only that one among eight true ones.
        for (bool* sw : all) *sw = false;
        run(std::string("set ") + row.word + " t", OK, std::string("#") + row.label + "@ TRUE#");
        for (bool* sw : all) EXPECT_EQ(*sw, sw == row.sw) << row.word;
        for (bool* sw : all) *sw = true;
        run(std::string("set ") + row.word + " f", OK, std::string("#") + row.label + "@ FALSE#");
        for (bool* sw : all) EXPECT_EQ(*sw, sw != row.sw) << row.word;
    }
    EXPECT_FALSE(console.closing);
}

TEST_F(TerminalCommands, HelpTravelListsDiscoveredNamesAndKeepsTheOthersRandom) {
    *TERMINAL_TABLE[1].marker = progressfile::terminalMarker(2);
    console.terminalNames[1] = "OUTERGATES";  // the console's step refreshes a found name
    *TERMINAL_TABLE[13].marker = progressfile::terminalMarker(14) + 1;  // not its value
    // One discovered terminal is enough to turn the NO TERMINALS FOUND reply into the full list of
    // 14 slots. Slot 13 has a nonzero marker that isn't its own value, and its placeholder is what
    // gets listed.
    std::string list = "#SYNTAX#     TRAVEL [TERMINAL]##AVAILABLE TERMINALS#     abcdefghia";
    list += "#     OUTERGATES";
    for (int i = 2; i < 14; ++i) list += "#     abcdefghi" + std::string(1, char('a' + i));
    run("help travel", OK, list + "#");
}

TEST_F(TerminalCommands, TheGhostLoopCountsEachRoomOnceAndEndsTheStory) {
    const std::string init = "#" + G2 + " !!GHOST LOOP INIT!! " + G2 + "#" + G2 + " I OF III " +
                             G2 + "# ARE YOU CERTAIN " + G2 + G2 + G2 + "#";
    const std::string cont = "#" + G2 + " !!GHOST LOOP CONT!! " + G2 + "#" + G2 + " II OF III " +
                             G2 + "# ARE YOU VERY CERTAIN " + G2 + G2 + G2 + "#";
    const std::string done = "#" + G2 + " !!TERMINAL WORLDS DISSOLUTION!! " + G2 + "#" + G2 +
                             " III OF III " + G2 + "# GOOD BYE " + G2 + G2 + G2 + "#";
    EXPECT_EQ(init.size(), 59u);
    EXPECT_EQ(cont.size(), 65u);
    EXPECT_EQ(done.size(), 66u);

    struct Step {
        const char* word;
        int room;
        const std::string& reply;
        int dissolution;
        bool storyEnded;
    };
    // The reply follows the count of different rooms visited, not the room: room 75 answers "I OF
    // III" while the count is 1 and "III OF III" once it is 3. The order of the rows is therefore
    // part of the test.
    const Step steps[] = {
        {"hazbrulqeltodwamsy", 75, init, 1, false},
        {"hazbrulqeltodwamsy", 75, init, 1, false},  // a second visit does not count
        {"hekwaritoz", 77, cont, 2, false},
        {"gorvabelyq", 76, done, 3, true},
        {"hazbrulqeltodwamsy", 75, done, 3, true},  // after all three, each repeats the end
    };
    for (const Step& s : steps) {
        room = 20;
        // Only the results of a single visit are cleared here. The count and the flag of each room
        // carry over from step to step, since the next row depends on them.
        console.closing = 0;
        _GLOBAL_GHOSTTERMINAL = false;
        _GLOBAL_PIZZASLEFT = 2;
        run(std::string("travel ") + s.word, OK, s.reply);
        EXPECT_EQ(console.targetRoom, s.room);
        EXPECT_EQ(console.closeTimer, 30);
        EXPECT_TRUE(console.closing);
        EXPECT_EQ(_GLOBAL_DISSOLUTION, s.dissolution);
        EXPECT_TRUE(*terminal_dissolution_flag(s.room));
        // Room 75 occurs both as a first and as a repeated visit, so its rows are let through;
        // rooms 77 and 76 are first visits and must set the flag.
        EXPECT_TRUE(_GLOBAL_GHOSTTERMINAL || s.room == 75) << "set only by a first visit";
        // Since the value is put back to 2 before each step, the last row shows that a repeat
        // visit after the third room writes the ending value again.
        EXPECT_EQ(_GLOBAL_PIZZASLEFT, s.storyEnded ? progressfile::storyEnd() : 2);
    }
    // Standing in a ghost-loop room, its own word is LOCALHOST and counts nothing.
    room = 75;
    console.closing = 0;
    run("travel hazbrulqeltodwamsy", OK, LOCALHOST);
    EXPECT_FALSE(console.closing);
}

TEST_F(TerminalCommands, TheHiddenCodeTurnsOnTheBurritosAndClosesLikeExit) {
    run("travel gop3e qek ", OK, FLASHING);
    EXPECT_TRUE(BURRITO_GALAXY);
    EXPECT_EQ(console.targetRoom, room);
}

TEST_F(TerminalCommands, ClearLeavesOnlyTheReadyText) {
    console.text = "lots#of#lines#clear#";
    // Calls the interpreter directly because CLEAR replaces the text, which run() would report as
    // a lost prefix.
    EXPECT_EQ(terminal_run_command(console, "clear"), CommandAnswer::Accepted);
    EXPECT_EQ(console.text, READY);
    EXPECT_EQ(console.text.size(), 53u);
}

// The code is kept as text, so "0123" keeps its leading zero, and a missing code gives an empty
// string and not a refusal.
TEST_F(TerminalCommands, DataStartsListeningWithTheCodeAsTyped) {
    struct Row {
        const char* line;
        char dir;
        const char* code;
    };
    const Row rows[] = {
        {"data send 0123", 'S', "0123"}, {"data recv 77", 'R', "77"}, {"data send", 'S', ""}};
    for (const Row& row : rows) {
        console = TerminalConsole();
        // The four flags start at 1 so that the sum of 0 below proves that the command cleared
        // them.
        console.handshakeReceived = console.waitingForData = 1;
        console.waitingForConnect = console.awaitingConfirmation = 1;
        // Capturing has to begin before the command prints. rfind with position 0 can match only
        // at the very start, so the check means "begins with".
        testing::internal::CaptureStdout();
        run(row.line, OK, WAITING);
        EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("WAIT FOR CODE\n", 0), 0u);
        EXPECT_EQ(console.transferActive, 1);
        EXPECT_EQ(console.transferDir, row.dir);
        EXPECT_EQ(console.transferCode, row.code);
        EXPECT_EQ(console.handshakeReceived + console.waitingForData + console.waitingForConnect +
                      console.awaitingConfirmation,
                  0);
        EXPECT_FALSE(console.closing);
    }
}

// Row i of the table belongs to rooms[i] and words[i], and its marker value is that of terminal i
// + 1: slot 0 is room 2, "pizzaplace", terminal 1. A word that isn't found gives -1.
TEST_F(TerminalCommands, TheTravelWordsAreTheTableInLowerCase) {
    const int rooms[] = {2, 20, 22, 24, 27, 28, 31, 32, 34, 36, 37, 40, 43, 45};
    const char* words[] = {"pizzaplace", "outergates", "lowerpools", "waterhouse", "testchambr",
                           "voidportal", "slimeshore", "newsgrotto", "slimebasin", "slimecrypt",
                           "slimetunnl", "upperpools", "eskerhouse", "echochambr"};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(terminal_travel_room(words[i]), rooms[i]) << words[i];
        EXPECT_EQ(TERMINAL_TABLE[i].markerValue, progressfile::terminalMarker(i + 1));
    }
    EXPECT_EQ(terminal_travel_room("PIZZAPLACE"), -1) << "typed lines are lower case";
    EXPECT_EQ(terminal_travel_room(""), -1);
    // The ghost-loop rooms carry their travel words as names.
    EXPECT_EQ(room_get_name(75), "HAZBRULQELTODWAMSY");
    EXPECT_EQ(room_get_name(76), "GORVABELYQ");
    EXPECT_EQ(room_get_name(77), "HEKWARITOZ");
}

// The typing sound starts on even steps only, while the text still types out.
TEST_F(TerminalCommands, TheTypingSoundStartsOnEvenStepsWhileTheTextTypesOut) {
    static const std::vector<unsigned char> tone(16000, 128);
    _GLOBAL_type = ss_loadsound(tone.data(), (int)tone.size());
    _GLOBAL_typeFreq = 8000;
    // The last row is an even step with all 4 characters typed, so it is the finished text and not
    // the step number that keeps it silent.
    const struct {
        int steps;
        float typed;  // of the 4 characters of "ECHO"
        bool plays;
    } rows[] = {{7, 1, false}, {8, 1, true}, {9, 2, false}, {10, 2, true}, {8, 4, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.steps);
        // A sound still playing from the row before would affect whether this row starts one, so
        // each row begins in silence.
        ss_stopsound(_GLOBAL_type);
        harness::SoundCalls sounds;
        TerminalScreen screen;
        screen.text = "ECHO";
        screen.typed = row.typed;
        _GLOBAL_steps = row.steps;
        screen.typeOut();
        EXPECT_EQ(sounds.started(_GLOBAL_type), row.plays);
    }
    ss_stopsound(_GLOBAL_type);
}

// While the typing sound still plays, a typing step leaves its pitch alone.
TEST_F(TerminalCommands, ATypingSoundStillPlayingKeepsItsPitch) {
    static const std::vector<unsigned char> tone(16000, 128);
    _GLOBAL_type = ss_loadsound(tone.data(), (int)tone.size());
    _GLOBAL_typeFreq = 8000;
    ss_playsound(_GLOBAL_type);
    // Set apart from the 8000 in _GLOBAL_typeFreq, so that a step that set the pitch anew from it
    // would be noticed.
    ss_setfreq(_GLOBAL_type, 5000);
    TerminalScreen screen;
    screen.text = "ECHO";
    screen.typed = 1;
    // An even step with text left to type, the same case that starts the sound in the test above;
    // here only the playing sound is different.
    _GLOBAL_steps = 8;
    screen.typeOut();
    // Confirms that the tone hadn't run out, without which the unchanged pitch would prove
    // nothing.
    EXPECT_GT(ss_isplaying(_GLOBAL_type), 0);
    EXPECT_EQ(ss_getfreq(_GLOBAL_type), 5000);
    ss_stopsound(_GLOBAL_type);
}

// A plain TEST under its own suite name, since the limit works on a string alone and needs no
// console or sounds.
TEST(TerminalText, TheLineLimitAndTheByteCapBothGiveTheBanner) {
    struct Row {
        std::string text;
        bool banner;
    };
    // Both limits are inclusive: 45 breaks and exactly TERMINAL_MAX_TEXT_BYTES bytes still pass,
    // one more doesn't. The 'x' rows hold no breaks, so only the byte cap can act on them.
    const Row rows[] = {
        {std::string(45, '#'), false},
        {std::string(46, '#'), true},
        {std::string(TERMINAL_MAX_TEXT_BYTES, 'x'), false},
        {std::string(TERMINAL_MAX_TEXT_BYTES + 1, 'x'), true},
    };
    for (const Row& row : rows) {
        std::string text = row.text;
        terminal_limit_lines(text, 45);
        // Taken together, the two checks allow just two results, the whole banner or the text
        // untouched; a shortened text fails.
        EXPECT_EQ(text == BANNER, row.banner) << row.text.size();
        EXPECT_EQ(text == row.text, !row.banner);
    }
}

}  // namespace
