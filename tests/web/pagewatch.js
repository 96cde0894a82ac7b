// Put into every page the tests open, before the page's own scripts: it marks the
// first picture put on a canvas (the performance mark "first-frame", from the start
// of the navigation) and counts the sounds started through Web Audio.
(() => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...picture) {
    if (performance.getEntriesByName("first-frame").length === 0) performance.mark("first-frame");
    return put.apply(this, picture);
  };
  window.soundsstarted = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    ++window.soundsstarted;
    return start.apply(this, when);
  };
})();
