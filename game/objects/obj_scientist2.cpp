// obj_scientist2: its speech.
#include "obj_scientist2.h"

#include "obj_sciencespeech2.h"

// Builds a new speech for this scientist's room on each call.
Entity* obj_scientist2::makeSpeech() { return new obj_sciencespeech2(ownerRoom); }
