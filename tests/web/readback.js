// What the browser tests read back from a page, put into it by the harness: the
// canvas's picture as its backing store holds it, whatever context draws into it,
// and the checksum the desktop sums its frames by (tests/Scriptedtape.h).
window.readback = {
  // Red, green and blue of every pixel, row by row.
  rgb(canvas) {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    const rgba = context.getImageData(0, 0, copy.width, copy.height).data;
    const rgb = new Uint8Array(copy.width * copy.height * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
  },

  // [width, height, the red-green-blue bytes in base 64].
  picture(canvas) {
    const rgb = this.rgb(canvas);
    let text = "";
    for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return [canvas.width, canvas.height, btoa(text)];
  },

  // FNV-1a over the red-green-blue bytes, as eight hex digits.
  checksum(canvas) {
    let sum = 0x811c9dc5;
    for (const byte of this.rgb(canvas)) sum = Math.imul(sum ^ byte, 16777619) >>> 0;
    return sum.toString(16).padStart(8, "0");
  },
};
