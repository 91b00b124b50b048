// What the four scientists' speeches share: construction, their lines from
// the story's texts, and the end that releases their scientist and stores
// its marker. Depends on obj_sciencespeech and the scientists.
#pragma once

class obj_sciencespeech;

void scientist_speech_construct(obj_sciencespeech& speech, int n);
void scientist_speech_add_lines(obj_sciencespeech& speech, int n);
void scientist_speech_end(obj_sciencespeech& speech, int n);
