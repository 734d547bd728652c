// What the media library has to have done once before threads decode with it.
#pragma once

namespace engine {

// The library works out what the processor can do when it is first asked, and writes the answer down a feature at a
// time without a lock: a thread that asks meanwhile is told that the processor can do none of it. A sound decoder so
// told finds no converter for its samples and fails on a sound file that is fine; a picture gets pixels aligned for
// no vector unit. Called before anything that may be the first to ask while other threads run. The first call, on
// whichever thread, has the whole answer written down before any call returns.
void learnWhatTheProcessorCanDo();

}  // namespace engine
