// Starts the game's program on the page, or says in one line why it cannot run here.
(function () {
  'use strict';
  const program = document.currentScript.dataset.program;
  const message = document.getElementById('message');

  function say(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // The program and its data are fetched from beside the page, which a page opened
  // from a file cannot do.
  if (location.protocol === 'file:') {
    say('Quandrel must be served to be played: run "make serve-web" and open the address it prints.');
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('Quandrel needs WebAssembly, which this browser does not have.');
    return;
  }

  window.Module = {
    canvas: document.getElementById('screen'),
    // The game's trace goes to the console, as the desktop's goes to its output.
    print: (text) => console.log(text),
    printErr: (text) => {
      console.error(text);
      // A line the game stops on says why it cannot start.
      if (text.startsWith('Quandrel cannot start')) say(text);
    },
    onExit: (code) => {
      document.getElementById('stage').hidden = true;
      say(code === 0 ? 'The game has ended. Reload the page to play again.'
                     : 'The game has stopped (status ' + code + '). Reload the page to start again.');
    },
    onAbort: () => say('The game has stopped with an error. Reload the page to start again.'),
  };
  const script = document.createElement('script');
  script.src = program;
  script.onerror = () => say('The game could not be loaded from ' + program + '; reload the page to try again.');
  document.body.appendChild(script);
  document.getElementById('screen').focus();
})();
