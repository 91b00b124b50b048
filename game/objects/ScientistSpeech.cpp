// The scientists' speeches' shared parts.
#include "ScientistSpeech.h"

#include "GameGlobals.h"
#include "Markers.h"
#include "NumberedScientist.h"
#include "RoomScene.h"
#include "StoryTexts.h"
#include "obj_sciencespeech.h"

// Fills a speech with scientist n's framed lines and, at its end, releases the scientist and
// stores the marker; n must be 1 to 4, as neither function checks it.
void scientist_speech_add_lines(obj_sciencespeech& speech, int n) {
    for (const std::string& text : speech_text(n).texts) speech.speech_add(speech_line(text));
}

void scientist_speech_end(obj_sciencespeech& speech, int n) {
    // Relies on consecutive kinds: n = 3 gives KIND_SCIENTIST1 + 2.
    const unsigned short scientistKind = static_cast<unsigned short>(KIND_SCIENTIST1 + n - 1);
    for (Entity* e = speech.ownerRoom->head; e; e = e->next)
        if (e->kind == scientistKind) static_cast<NumberedScientist*>(e)->activated = 0;
    int* flags[4] = {&_GLOBAL_SCIENTIST1, &_GLOBAL_SCIENTIST2, &_GLOBAL_SCIENTIST3,
                     &_GLOBAL_SCIENTIST4};
    *flags[n - 1] = scientistMarker(n);
}
