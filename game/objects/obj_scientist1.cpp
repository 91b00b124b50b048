// obj_scientist1: its speech.
#include "obj_scientist1.h"

#include "obj_sciencespeech1.h"

// Builds a new speech for this scientist's room on each call.
Entity* obj_scientist1::makeSpeech() { return new obj_sciencespeech1(ownerRoom); }
