// obj_scientist3: its speech.
#include "obj_scientist3.h"

#include "obj_sciencespeech3.h"

// Builds a new speech for this scientist's room on each call.
Entity* obj_scientist3::makeSpeech() { return new obj_sciencespeech3(ownerRoom); }
