// SDL's audio code for the browser calls autoResumeAudioContext and dynCall, two helpers of
// emscripten's own library that this emscripten does not include unless something asks for
// them. This entry asks for them; the game never calls it.
mergeInto(LibraryManager.library, {
  pupcare_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  pupcare_sdl_helpers: function () {},
});
