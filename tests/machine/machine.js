// Runs inside the page: finds the emulated machine's RAM in the core's memory, writes
// program files into it, types through the KERNAL key buffer and shoots the frame.
"use strict";

// Nothing but this origin: the front end would otherwise look for updates elsewhere.
(function () {
  const local = (u) => {
    try {
      const url = new URL(u, location.href);
      return url.origin === location.origin || url.protocol === "blob:" || url.protocol === "data:";
    } catch (e) { return false; }
  };
  const realFetch = window.fetch.bind(window);
  window.fetch = (input, init) => {
    const u = typeof input === "string" ? input : input && input.url;
    return local(u) ? realFetch(input, init) : Promise.reject(new TypeError("refused: " + u));
  };
  const realOpen = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, u) {
    if (!local(u)) throw new TypeError("refused: " + u);
    return realOpen.apply(this, arguments);
  };
})();

window.Machine = (function () {
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  // "COMMODORE BASIC V3.5" in screen codes, where the KERNAL prints it at start.
  const BANNER = [3, 15, 13, 13, 15, 4, 15, 18, 5, 32, 2, 1, 19, 9, 3, 32, 22, 51, 46, 53];
  const BANNER_AT = 0x0c00 + 40 + 1;
  const READY = [18, 5, 1, 4, 25, 46];
  const KEY_COUNT = 0xef, KEY_BUFFER = 0x0527;
  let ram = -1;

  const heap = () => window.EJS_emulator.Module.HEAPU8;
  const running = () => !!(window.EJS_emulator && window.EJS_emulator.started && window.EJS_emulator.Module);

  // The core keeps the machine's 64 KB as one array; it is the one whose screen shows
  // the banner and whose BASIC pointers hold what the KERNAL sets at start.
  function findRam() {
    const h = heap();
    outer: for (let i = BANNER_AT; i < h.length - BANNER.length; i++) {
      if (h[i] !== BANNER[0]) continue;
      for (let j = 1; j < BANNER.length; j++) if (h[i + j] !== BANNER[j]) continue outer;
      const base = i - BANNER_AT;
      if (h[base + 0x2b] === 0x01 && h[base + 0x2c] === 0x10) return base;
    }
    return -1;
  }

  function peek(address, length) {
    const h = heap();
    return Array.from({ length }, (_, i) => h[ram + ((address + i) & 0xffff)]);
  }

  function poke(address, bytes) {
    const h = heap();
    bytes.forEach((b, i) => { h[ram + ((address + i) & 0xffff)] = b & 0xff; });
  }

  // The rows of the screen that show READY., top first.
  function readyRows() {
    const screen = peek(0x0c00, 1000);
    const rows = [];
    for (let row = 0; row < 25; row++)
      if (READY.every((code, i) => screen[row * 40 + i] === code)) rows.push(row);
    return rows;
  }

  // The row of the screen that shows READY. first, or -1.
  function readyRow() {
    const rows = readyRows();
    return rows.length > 0 ? rows[0] : -1;
  }

  // The last row that shows READY., or -1.
  function lastReadyRow() {
    const rows = readyRows();
    return rows.length > 0 ? rows[rows.length - 1] : -1;
  }

  // A row of the screen as text: digits, letters and blanks are all BASIC prints here.
  function rowText(row) {
    return peek(0x0c00 + row * 40, 40)
      .map((code) => (code >= 1 && code <= 26 ? String.fromCharCode(64 + code) : String.fromCharCode(code)))
      .join("")
      .trimEnd();
  }

  async function until(test, timeoutMs, what) {
    const start = performance.now();
    while (performance.now() - start < timeoutMs) {
      if (test()) return;
      await sleep(50);
    }
    throw new Error("timed out waiting for " + what);
  }

  async function boot(timeoutMs) {
    await until(() => running() && (ram >= 0 || (ram = findRam()) >= 0) && readyRow() >= 0 && peek(KEY_COUNT, 1)[0] === 0,
                timeoutMs, "READY. after start");
    await sleep(300);
    return { bannerLine: peek(0x0c00 + 40, 40) };
  }

  // Puts the program where LOAD would and sets BASIC's end of program, so RUN works.
  function load(bytes) {
    const address = bytes[0] | (bytes[1] << 8);
    poke(address, bytes.slice(2));
    const end = address + bytes.length - 2;
    poke(0x2d, [end & 0xff, end >> 8]);
  }

  // Keys go through the KERNAL's buffer, a few at a time, as the machine takes them.
  async function type(keys, timeoutMs) {
    for (let i = 0; i < keys.length;) {
      await until(() => peek(KEY_COUNT, 1)[0] === 0, timeoutMs, "the key buffer to empty");
      const chunk = keys.slice(i, i + 8);
      poke(KEY_BUFFER, chunk);
      poke(KEY_COUNT, [chunk.length]);
      i += chunk.length;
    }
    await until(() => peek(KEY_COUNT, 1)[0] === 0, timeoutMs, "the key buffer to empty");
  }

  function toBase64(bytes) {
    let s = "";
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  async function shot() {
    return toBase64(await window.EJS_emulator.gameManager.screenshot());
  }

  // Runs the machine `slowness` times slower than real time, or at its speed again for 1.
  function slow(slowness) {
    const functions = window.EJS_emulator.gameManager.functions;
    functions.setSlowMotionRatio(slowness);
    functions.toggleSlowMotion(slowness > 1 ? 1 : 0);
  }

  // Follows a player's counters after RUN until the word at `shown` counts `records`: at
  // each change of it, the words at `shown`, `shownAt` and `clock` and the emulator's own
  // count of frames, and a picture two frames later, kept only if the record was still
  // on the screen. Slowed down, the machine lets no TV frame pass unseen.
  async function watch([shown, shownAt, clock], records, timeoutMs) {
    const word = (address) => { const [low, high] = peek(address, 2); return low | (high << 8); };
    const manager = window.EJS_emulator.gameManager;
    const frames = () => manager.functions.getFrameNum();
    const samples = [];
    const shots = [];
    const start = performance.now();
    for (let last = -1; last < records && performance.now() - start < timeoutMs; await sleep(1)) {
      const now = word(shown);
      if (now === last) continue;
      last = now;
      const sample = { shown: now, shownAt: word(shownAt), clock: word(clock), frame: frames() };
      samples.push(sample);
      shots.push((async () => {
        while (frames() < sample.frame + 2) await sleep(1);
        const picture = toBase64(await manager.screenshot());
        return { shown: now, picture, still: word(shown) === now };
      })());
    }
    const pictures = await Promise.all(shots);
    if (samples.length === 0 || samples[samples.length - 1].shown < records)
      throw new Error(`the player did not show ${records} records`);
    return { samples, pictures };
  }

  return { boot, load, type, peek, readyRow, lastReadyRow, rowText, until, shot, sleep, slow, watch };
})();
