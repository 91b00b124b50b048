// Object factory: turns an object kind of a room file (1 to 94) into a new
// object of its class, for the room's loading. Kind 35 (made only by the
// instant shot) and every other kind build nothing. The spawn markers
// (41, 42, 44, 50 to 54) keep the kind 0xFFFF. Depends on every object class.
#include "ObjectFactory.h"

#include <cstdio>

#include "ObjectKinds.h"

#include "obj_mine.h"
#include "obj_BLACKBLOCK.h"
#include "obj_pizzablock.h"
#include "obj_VANTUBLACKBLOCK.h"
#include "obj_colorscreen.h"
#include "obj_colorscreen2.h"
#include "obj_pizzascreen.h"
#include "obj_glitchportal.h"
#include "obj_glitchwave.h"
#include "obj_ghostwave.h"
#include "obj_ghosttrace.h"
#include "obj_NOISEBLOCK.h"
#include "obj_WHITEBLOCK.h"
#include "obj_pizzatrail.h"
#include "obj_PIZZAEND.h"
#include "obj_PIZZAA.h"
#include "obj_Q.h"
#include "obj_U.h"
#include "obj_O.h"
#include "obj_R.h"
#include "obj_L.h"
#include "obj_S.h"
#include "obj_K.h"
#include "obj_pizzaprize.h"
#include "obj_pizzaMarker.h"
#include "obj_boatMarker.h"
#include "obj_markerGrid.h"
#include "obj_houseGrid.h"
#include "obj_laflower.h"
#include "obj_yeahflower.h"
#include "obj_glitchwarp.h"
#include "obj_hookshot.h"
#include "obj_ropelength.h"
#include "obj_instantshot.h"
#include "obj_magicropelength.h"
#include "obj_bigexplosion.h"
#include "obj_smallexplosion.h"
#include "obj_magic.h"
#include "obj_ghost.h"
#include "obj_ferry1.h"
#include "obj_ferry2.h"
#include "obj_ferry.h"
#include "obj_shinyferry1.h"
#include "obj_shinyferry.h"
#include "obj_laserL.h"
#include "obj_laserR.h"
#include "obj_laserbit.h"
#include "obj_letter.h"
#include "obj_player1.h"
#include "obj_player2.h"
#include "obj_player3.h"
#include "obj_player4.h"
#include "obj_player5.h"
#include "obj_computer.h"
#include "obj_terminal.h"
#include "obj_DEADTERMINAL.h"
#include "obj_telephone.h"
#include "obj_telephoneagain.h"
#include "obj_telephonecall.h"
#include "obj_VANTUcall.h"
#include "obj_VANTUatlas.h"
#include "obj_wordgate.h"
#include "obj_spacegate.h"
#include "obj_door.h"
#include "obj_housedoor.h"
#include "obj_secretdoor.h"
#include "obj_dimensiondoor.h"
#include "obj_scientist1.h"
#include "obj_scientist2.h"
#include "obj_scientist3.h"
#include "obj_scientist4.h"
#include "obj_scientistK.h"
#include "obj_ENDSCIENTIST.h"
#include "obj_sciencespeech.h"
#include "obj_sciencespeech1.h"
#include "obj_sciencespeech2.h"
#include "obj_sciencespeech3.h"
#include "obj_sciencespeech4.h"
#include "obj_pizzaspeech.h"
#include "obj_finalsciencespeech.h"
#include "obj_scully.h"
#include "obj_feedme.h"
#include "obj_whatilike.h"
#include "obj_pizza.h"
#include "obj_pizzaBackground.h"
#include "obj_pastSelfBit.h"
#include "obj_uploadSelfBit.h"
#include "obj_uploadingBit.h"
#include "obj_ghostBit.h"
#include "obj_ghostBlast.h"
#include "obj_pastSelf.h"
#include "obj_uploadSelf.h"
#include "obj_player.h"

// Turns a kind number into one freshly allocated object by a single switch, and hands it back as
// an Entity pointer. The room pointer goes to the chosen constructor unchecked, so it must be
// valid before the call. The function itself neither links the object into the room's list nor
// runs ev_create, so both are left to the caller, as is the ownership of the raw pointer. Objects
// made during play, such as a telephone's letters or a marker's uploading bits, are built with
// `new` at their own call sites and do not pass through here.
Entity* createObjectOfKind(unsigned short kind, scQuorlsRoom* room) {
    // The cases return at once, so their order has no effect and nothing falls through. A new kind
    // needs its header included above and a case here; if the case is forgotten the code still
    // compiles and the kind builds nothing. A class listed here must convert to Entity* and be
    // concrete: shared bases with pure virtual methods, such as NumberedScientist or Telephone,
    // cannot be built, only classes derived from them that fill those methods in.
    switch (kind) {
        case KIND_MINE: return new obj_mine(room);
        case KIND_BLACKBLOCK: return new obj_BLACKBLOCK(room);
        case KIND_PIZZABLOCK: return new obj_pizzablock(room);
        case KIND_VANTUBLACKBLOCK: return new obj_VANTUBLACKBLOCK(room);
        case KIND_COLORSCREEN: return new obj_colorscreen(room);
        case KIND_COLORSCREEN2: return new obj_colorscreen2(room);
        case KIND_PIZZASCREEN: return new obj_pizzascreen(room);
        case KIND_GLITCHPORTAL: return new obj_glitchportal(room);
        // A wave built here gets no position from this function, whereas
        // uploadbits::makeGlitchWave places its wave on a multiple of 10 in x and y.
        // glitchWaveHere searches by this same kind.
        case KIND_GLITCHWAVE: return new obj_glitchwave(room);
        case KIND_GHOSTWAVE: return new obj_ghostwave(room);
        case KIND_GHOSTTRACE: return new obj_ghosttrace(room);
        case KIND_NOISEBLOCK: return new obj_NOISEBLOCK(room);
        case KIND_WHITEBLOCK: return new obj_WHITEBLOCK(room);
        case KIND_PIZZATRAIL: return new obj_pizzatrail(room);
        // The greeting is printed before the constructor runs, so it precedes anything the
        // constructor prints. An object built by `new` elsewhere does not print it from here.
        case KIND_PIZZAEND: puts("PIZZA END!"); return new obj_PIZZAEND(room);
        case KIND_PIZZAA: return new obj_PIZZAA(room);
        case KIND_Q: return new obj_Q(room);
        case KIND_U: return new obj_U(room);
        case KIND_O: return new obj_O(room);
        case KIND_R: return new obj_R(room);
        case KIND_L: return new obj_L(room);
        case KIND_S: return new obj_S(room);
        case KIND_K: return new obj_K(room);
        case KIND_PIZZAPRIZE: return new obj_pizzaprize(room);
        case KIND_PIZZAMARKER: return new obj_pizzaMarker(room);
        case KIND_BOATMARKER: return new obj_boatMarker(room);
        case KIND_MARKERGRID: return new obj_markerGrid(room);
        case KIND_HOUSEGRID: return new obj_houseGrid(room);
        case KIND_LAFLOWER: return new obj_laflower(room);
        case KIND_YEAHFLOWER: return new obj_yeahflower(room);
        case KIND_GLITCHWARP: return new obj_glitchwarp(room);
        case KIND_HOOKSHOT: return new obj_hookshot(room);
        case KIND_ROPELENGTH: return new obj_ropelength(room);
        case KIND_INSTANTSHOT: return new obj_instantshot(room);
        case KIND_MAGICROPELENGTH: return new obj_magicropelength(room);
        case KIND_BIGEXPLOSION: return new obj_bigexplosion(room);
        case KIND_SMALLEXPLOSION: return new obj_smallexplosion(room);
        case KIND_MAGIC: return new obj_magic(room);
        case KIND_GHOST: return new obj_ghost(room);
        case KIND_FERRY1: return new obj_ferry1(room);
        case KIND_FERRY2: return new obj_ferry2(room);
        case KIND_FERRY: return new obj_ferry(room);
        case KIND_SHINYFERRY1: return new obj_shinyferry1(room);
        case KIND_SHINYFERRY: return new obj_shinyferry(room);
        case KIND_LASERL: return new obj_laserL(room);
        case KIND_LASERR: return new obj_laserR(room);
        case KIND_LASERBIT: return new obj_laserbit(room);
        // Telephone::throwLetter sets the text and speeds of its blank letter after building it;
        // this case sets neither, so such a letter starts with what its class gives it.
        case KIND_LETTER: return new obj_letter(room);
        // These five kinds are matched to entry positions by SPAWN_MARKERS, and the numbers do not
        // run in step: spawn_marker_kind(9) gives KIND_PLAYER3, which builds obj_player3 here.
        // Change a kind in both places together.
        case KIND_PLAYER1: return new obj_player1(room);
        case KIND_PLAYER2: return new obj_player2(room);
        case KIND_PLAYER3: return new obj_player3(room);
        case KIND_PLAYER4: return new obj_player4(room);
        case KIND_PLAYER5: return new obj_player5(room);
        case KIND_COMPUTER: return new obj_computer(room);
        case KIND_TERMINAL: return new obj_terminal(room);
        case KIND_DEADTERMINAL: return new obj_DEADTERMINAL(room);
        case KIND_TELEPHONE: return new obj_telephone(room);
        case KIND_TELEPHONEAGAIN: return new obj_telephoneagain(room);
        // Telephone::ev_step opens a call only while no instance of KIND_TELEPHONECALL exists, so
        // a call of that kind already in the room keeps an answered telephone from opening
        // another.
        case KIND_TELEPHONECALL: return new obj_telephonecall(room);
        case KIND_VANTUCALL: return new obj_VANTUcall(room);
        case KIND_VANTUATLAS: puts("HELLO I AM VANTUATLAS"); return new obj_VANTUatlas(room);
        case KIND_WORDGATE: return new obj_wordgate(room);
        case KIND_SPACEGATE: return new obj_spacegate(room);
        case KIND_DOOR: return new obj_door(room);
        case KIND_HOUSEDOOR: return new obj_housedoor(room);
        case KIND_SECRETDOOR: return new obj_secretdoor(room);
        case KIND_DIMENSIONDOOR: return new obj_dimensiondoor(room);
        // scientist_speech_end finds scientist n as KIND_SCIENTIST1 + n - 1 and casts what it
        // finds to NumberedScientist. The four kinds must therefore stay consecutive, and the four
        // classes must derive from NumberedScientist, or the cast would write `activated` into an
        // unrelated object.
        case KIND_SCIENTIST1: return new obj_scientist1(room);
        case KIND_SCIENTIST2: return new obj_scientist2(room);
        case KIND_SCIENTIST3: return new obj_scientist3(room);
        case KIND_SCIENTIST4: return new obj_scientist4(room);
        case KIND_SCIENTISTK: return new obj_scientistK(room);
        case KIND_ENDSCIENTIST: return new obj_ENDSCIENTIST(room);
        case KIND_SCIENCESPEECH: return new obj_sciencespeech(room);
        case KIND_SCIENCESPEECH1: return new obj_sciencespeech1(room);
        case KIND_SCIENCESPEECH2: return new obj_sciencespeech2(room);
        case KIND_SCIENCESPEECH3: return new obj_sciencespeech3(room);
        case KIND_SCIENCESPEECH4: return new obj_sciencespeech4(room);
        case KIND_PIZZASPEECH: return new obj_pizzaspeech(room);
        case KIND_FINALSCIENCESPEECH: return new obj_finalsciencespeech(room);
        case KIND_SCULLY: return new obj_scully(room);
        case KIND_FEEDME: return new obj_feedme(room);
        case KIND_WHATILIKE: return new obj_whatilike(room);
        case KIND_PIZZA: return new obj_pizza(room);
        case KIND_PIZZABACKGROUND: return new obj_pizzaBackground(room);
        case KIND_PASTSELFBIT: return new obj_pastSelfBit(room);
        // The map markers and grids look for this kind in their step; touching one of these bits
        // is what reveals them.
        case KIND_UPLOADSELFBIT: return new obj_uploadSelfBit(room);
        // A flickering map marker overwrites the direction and life of the bits it makes; a bit
        // built here keeps its class's own values.
        case KIND_UPLOADINGBIT: return new obj_uploadingBit(room);
        case KIND_GHOSTBIT: return new obj_ghostBit(room);
        case KIND_GHOSTBLAST: return new obj_ghostBlast(room);
        case KIND_PASTSELF: return new obj_pastSelf(room);
        case KIND_UPLOADSELF: return new obj_uploadSelf(room);
        case KIND_PLAYER: return new obj_player(room);
        // An unmatched kind is not reported in any way, so the caller must test for null before
        // using the result. Plain `new` signals a failed allocation by throwing, so null here
        // means an unmatched kind.
        default: return nullptr;
    }
}
