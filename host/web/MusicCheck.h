#pragma once
// A check of looping music in the browser (index.html?check-music=m_bg.mp3): the same
// figures as the sound pipeline's loop check, taken from what the mixer plays.

#include <ostream>
#include <string>

namespace host::web {

// Writes one line "music-check {…}" to out: the samples this browser's decoder gives for
// the file, the tune's own length from its tag, the length of one pass of the loop the game
// plays, the step across the loop point and the tune's 99.9th-percentile step (left channel,
// at the mixer's rate), and the milliseconds starting the music took (decoding it once).
// Returns 0, or 1 when the music cannot be played at all.
int checkMusicLoop(const std::string& path, std::ostream& out);

}  // namespace host::web
