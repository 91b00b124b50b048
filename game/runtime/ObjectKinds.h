// Object kinds: the kind number of every object class, by class name.
// The room files name objects by these numbers, the factory builds a class
// for each, and every object takes its kind from here. The spawn markers
// (41, 42, 44, 50 to 54) are codes of the room files only: once built they
// keep KIND_NONE in the room. Kind 35 is made only by the instant shot.
#pragma once

// No kind: the spawn markers once built, and the end of a room file.
constexpr unsigned short KIND_NONE = 0xFFFF;

constexpr unsigned short KIND_MINE               = 1;
constexpr unsigned short KIND_BLACKBLOCK         = 2;
constexpr unsigned short KIND_PIZZABLOCK         = 3;
constexpr unsigned short KIND_VANTUBLACKBLOCK    = 4;
constexpr unsigned short KIND_COLORSCREEN        = 5;
constexpr unsigned short KIND_COLORSCREEN2       = 6;
constexpr unsigned short KIND_PIZZASCREEN        = 7;
constexpr unsigned short KIND_GLITCHPORTAL       = 8;
constexpr unsigned short KIND_GLITCHWAVE         = 9;
constexpr unsigned short KIND_GHOSTWAVE          = 10;
constexpr unsigned short KIND_GHOSTTRACE         = 11;
constexpr unsigned short KIND_NOISEBLOCK         = 12;
constexpr unsigned short KIND_WHITEBLOCK         = 13;
constexpr unsigned short KIND_PIZZATRAIL         = 14;
constexpr unsigned short KIND_PIZZAEND           = 15;
constexpr unsigned short KIND_PIZZAA             = 16;
constexpr unsigned short KIND_Q                  = 17;
constexpr unsigned short KIND_U                  = 18;
constexpr unsigned short KIND_O                  = 19;
constexpr unsigned short KIND_R                  = 20;
constexpr unsigned short KIND_L                  = 21;
constexpr unsigned short KIND_S                  = 22;
constexpr unsigned short KIND_K                  = 23;
constexpr unsigned short KIND_PIZZAPRIZE         = 24;
constexpr unsigned short KIND_PIZZAMARKER        = 25;
constexpr unsigned short KIND_BOATMARKER         = 26;
constexpr unsigned short KIND_MARKERGRID         = 27;
constexpr unsigned short KIND_HOUSEGRID          = 28;
constexpr unsigned short KIND_LAFLOWER           = 29;
constexpr unsigned short KIND_YEAHFLOWER         = 30;
constexpr unsigned short KIND_GLITCHWARP         = 31;
constexpr unsigned short KIND_HOOKSHOT           = 32;
constexpr unsigned short KIND_ROPELENGTH         = 33;
constexpr unsigned short KIND_INSTANTSHOT        = 34;
constexpr unsigned short KIND_INSTANTROPE        = 35;
constexpr unsigned short KIND_MAGICROPELENGTH    = 36;
constexpr unsigned short KIND_BIGEXPLOSION       = 37;
constexpr unsigned short KIND_SMALLEXPLOSION     = 38;
constexpr unsigned short KIND_MAGIC              = 39;
constexpr unsigned short KIND_GHOST              = 40;
constexpr unsigned short KIND_FERRY1             = 41;
constexpr unsigned short KIND_FERRY2             = 42;
constexpr unsigned short KIND_FERRY              = 43;
constexpr unsigned short KIND_SHINYFERRY1        = 44;
constexpr unsigned short KIND_SHINYFERRY         = 45;
constexpr unsigned short KIND_LASERL             = 46;
constexpr unsigned short KIND_LASERR             = 47;
constexpr unsigned short KIND_LASERBIT           = 48;
constexpr unsigned short KIND_LETTER             = 49;
constexpr unsigned short KIND_PLAYER1            = 50;
constexpr unsigned short KIND_PLAYER2            = 51;
constexpr unsigned short KIND_PLAYER3            = 52;
constexpr unsigned short KIND_PLAYER4            = 53;
constexpr unsigned short KIND_PLAYER5            = 54;
constexpr unsigned short KIND_COMPUTER           = 55;
constexpr unsigned short KIND_TERMINAL           = 56;
constexpr unsigned short KIND_DEADTERMINAL       = 57;
constexpr unsigned short KIND_TELEPHONE          = 58;
constexpr unsigned short KIND_TELEPHONEAGAIN     = 59;
constexpr unsigned short KIND_TELEPHONECALL      = 60;
constexpr unsigned short KIND_VANTUCALL          = 61;
constexpr unsigned short KIND_VANTUATLAS         = 62;
constexpr unsigned short KIND_WORDGATE           = 63;
constexpr unsigned short KIND_SPACEGATE          = 64;
constexpr unsigned short KIND_DOOR               = 65;
constexpr unsigned short KIND_HOUSEDOOR          = 66;
constexpr unsigned short KIND_SECRETDOOR         = 67;
constexpr unsigned short KIND_DIMENSIONDOOR      = 68;
constexpr unsigned short KIND_SCIENTIST1         = 69;
constexpr unsigned short KIND_SCIENTIST2         = 70;
constexpr unsigned short KIND_SCIENTIST3         = 71;
constexpr unsigned short KIND_SCIENTIST4         = 72;
constexpr unsigned short KIND_SCIENTISTK         = 73;
constexpr unsigned short KIND_ENDSCIENTIST       = 74;
constexpr unsigned short KIND_SCIENCESPEECH      = 75;
constexpr unsigned short KIND_SCIENCESPEECH1     = 76;
constexpr unsigned short KIND_SCIENCESPEECH2     = 77;
constexpr unsigned short KIND_SCIENCESPEECH3     = 78;
constexpr unsigned short KIND_SCIENCESPEECH4     = 79;
constexpr unsigned short KIND_PIZZASPEECH        = 80;
constexpr unsigned short KIND_FINALSCIENCESPEECH = 81;
constexpr unsigned short KIND_SCULLY             = 82;
constexpr unsigned short KIND_FEEDME             = 83;
constexpr unsigned short KIND_WHATILIKE          = 84;
constexpr unsigned short KIND_PIZZA              = 85;
constexpr unsigned short KIND_PIZZABACKGROUND    = 86;
constexpr unsigned short KIND_PASTSELFBIT        = 87;
constexpr unsigned short KIND_UPLOADSELFBIT      = 88;
constexpr unsigned short KIND_UPLOADINGBIT       = 89;
constexpr unsigned short KIND_GHOSTBIT           = 90;
constexpr unsigned short KIND_GHOSTBLAST         = 91;
constexpr unsigned short KIND_PASTSELF           = 92;
constexpr unsigned short KIND_UPLOADSELF         = 93;
constexpr unsigned short KIND_PLAYER             = 94;

// The highest kind of a room file that builds an object.
constexpr unsigned short KIND_LAST_OBJECT = KIND_PLAYER;
