// obj_sciencespeech4: scientist 4's speech (ScientistSpeech).
#include "obj_sciencespeech4.h"

obj_sciencespeech4::obj_sciencespeech4(scQuorlsRoom* room) : ScientistSpeech(room) {}
