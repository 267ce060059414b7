// SDL built outside emscripten's ports calls these runtime functions from its own JS (the
// first click resumes the audio context; callbacks go through dynCall) without declaring
// them: without this the page dies on the first tap.
mergeInto(LibraryManager.library, {
  p38_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  p38_sdl_needs: function() {},
});
