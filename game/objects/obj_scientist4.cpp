// obj_scientist4: its speech.
#include "obj_scientist4.h"

#include "obj_sciencespeech4.h"

// Builds a new speech for this scientist's room on each call.
Entity* obj_scientist4::makeSpeech() { return new obj_sciencespeech4(ownerRoom); }
