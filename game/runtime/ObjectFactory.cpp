// Object factory: turns an object kind of a room file (1 to 94) into a new
// object of its class, for the room's loading. Kind 35 (made only by the
// instant shot) and every other kind build nothing. The spawn markers
// (41, 42, 44, 50 to 54) keep the kind 0xFFFF. Depends on every object class.
#include "ObjectFactory.h"

#include <cstdio>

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
#include "obj_F.h"
#include "obj_J.h"
#include "obj_O.h"
#include "obj_R.h"
#include "obj_D.h"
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

Entity* createObjectOfKind(unsigned short kind, scQuorlsRoom* room) {
    switch (kind) {
        case 1: return new obj_mine(room);
        case 2: return new obj_BLACKBLOCK(room);
        case 3: return new obj_pizzablock(room);
        case 4: return new obj_VANTUBLACKBLOCK(room);
        case 5: return new obj_colorscreen(room);
        case 6: return new obj_colorscreen2(room);
        case 7: return new obj_pizzascreen(room);
        case 8: return new obj_glitchportal(room);
        case 9: return new obj_glitchwave(room);
        case 10: return new obj_ghostwave(room);
        case 11: return new obj_ghosttrace(room);
        case 12: return new obj_NOISEBLOCK(room);
        case 13: return new obj_WHITEBLOCK(room);
        case 14: return new obj_pizzatrail(room);
        case 15: puts("PIZZA END!"); return new obj_PIZZAEND(room);
        case 16: return new obj_PIZZAA(room);
        case 17: return new obj_F(room);
        case 18: return new obj_J(room);
        case 19: return new obj_O(room);
        case 20: return new obj_R(room);
        case 21: return new obj_D(room);
        case 22: return new obj_S(room);
        case 23: return new obj_K(room);
        case 24: return new obj_pizzaprize(room);
        case 25: return new obj_pizzaMarker(room);
        case 26: return new obj_boatMarker(room);
        case 27: return new obj_markerGrid(room);
        case 28: return new obj_houseGrid(room);
        case 29: return new obj_laflower(room);
        case 30: return new obj_yeahflower(room);
        case 31: return new obj_glitchwarp(room);
        case 32: return new obj_hookshot(room);
        case 33: return new obj_ropelength(room);
        case 34: return new obj_instantshot(room);
        case 36: return new obj_magicropelength(room);
        case 37: return new obj_bigexplosion(room);
        case 38: return new obj_smallexplosion(room);
        case 39: return new obj_magic(room);
        case 40: return new obj_ghost(room);
        case 41: return new obj_ferry1(room);
        case 42: return new obj_ferry2(room);
        case 43: return new obj_ferry(room);
        case 44: return new obj_shinyferry1(room);
        case 45: return new obj_shinyferry(room);
        case 46: return new obj_laserL(room);
        case 47: return new obj_laserR(room);
        case 48: return new obj_laserbit(room);
        case 49: return new obj_letter(room);
        case 50: return new obj_player1(room);
        case 51: return new obj_player2(room);
        case 52: return new obj_player3(room);
        case 53: return new obj_player4(room);
        case 54: return new obj_player5(room);
        case 55: return new obj_computer(room);
        case 56: return new obj_terminal(room);
        case 57: return new obj_DEADTERMINAL(room);
        case 58: return new obj_telephone(room);
        case 59: return new obj_telephoneagain(room);
        case 60: return new obj_telephonecall(room);
        case 61: return new obj_VANTUcall(room);
        case 62: puts("HELLO I AM VANTUATLAS"); return new obj_VANTUatlas(room);
        case 63: return new obj_wordgate(room);
        case 64: return new obj_spacegate(room);
        case 65: return new obj_door(room);
        case 66: return new obj_housedoor(room);
        case 67: return new obj_secretdoor(room);
        case 68: return new obj_dimensiondoor(room);
        case 69: return new obj_scientist1(room);
        case 70: return new obj_scientist2(room);
        case 71: return new obj_scientist3(room);
        case 72: return new obj_scientist4(room);
        case 73: return new obj_scientistK(room);
        case 74: return new obj_ENDSCIENTIST(room);
        case 75: return new obj_sciencespeech(room);
        case 76: return new obj_sciencespeech1(room);
        case 77: return new obj_sciencespeech2(room);
        case 78: return new obj_sciencespeech3(room);
        case 79: return new obj_sciencespeech4(room);
        case 80: return new obj_pizzaspeech(room);
        case 81: return new obj_finalsciencespeech(room);
        case 82: return new obj_scully(room);
        case 83: return new obj_feedme(room);
        case 84: return new obj_whatilike(room);
        case 85: return new obj_pizza(room);
        case 86: return new obj_pizzaBackground(room);
        case 87: return new obj_pastSelfBit(room);
        case 88: return new obj_uploadSelfBit(room);
        case 89: return new obj_uploadingBit(room);
        case 90: return new obj_ghostBit(room);
        case 91: return new obj_ghostBlast(room);
        case 92: return new obj_pastSelf(room);
        case 93: return new obj_uploadSelf(room);
        case 94: return new obj_player(room);
        default: return nullptr;
    }
}
