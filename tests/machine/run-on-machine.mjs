// Runs program files on an emulated Plus/4 or C16 and saves what the machine shows.
//
//   node run-on-machine.mjs MODULES OUT MODEL [--slides=N|--keys=K,...|--settle=MS] PROGRAM.prg [...]
//
// MODULES is the node_modules folder of this folder's package.json, OUT the folder for
// the results, MODEL "PLUS4 PAL", "PLUS4 NTSC" or "C16 PAL". The machine boots (OUT/boot.png); then
// for each program n (from 1): it is loaded as LOAD"",8,1 would, RUN is typed
// (OUT/n-shown.png), a key is pressed and READY. awaited (OUT/n-after.png).
// Right after RUN, FLASH_FRAMES more pictures follow FLASH_GAP_MS apart
// (OUT/n-shown-1.png ...), so that flashing cells are seen in both halves of the
// machine's flash cycle of 16 frames on and 16 off. A program after --slides=N shows N
// screens in turn: a key after each of the first N - 1 moves on (OUT/n-slide-2.png ...),
// the last key is the one that gives READY. A program after --keys=K,... gets those
// keys (up, down, left, right: the cursor keys) one by one after RUN, a picture after
// each (OUT/n-key-1.png ...), before the key that gives READY. A program after
// --watch=SHOWN,SHOWN_AT,CLOCK,RECORDS is an animation player whose words at those
// addresses count the records shown, the TV frame the last one showed at and the TV
// frames since it started: the machine runs slowed down from RUN until RECORDS records showed,
// and each change is noted in OUT/state.json (the run's "watch") with the emulator's
// count of frames, and pictured as OUT/n-record-K.png (K the count of records shown)
// where the record was still shown when the picture was taken. A program after
// --settle=MS is given MS milliseconds after RUN, not one second, before its picture: a
// BASIC program takes seconds to poke a screen. After boot and after each program
// BASIC prints the TED registers a viewer changes ($FF06, $FF07, $FF12-$FF19).
// OUT/state.json tells the rows where READY. stood, those registers (named "FF06" ...,
// with their values) and the banner's free-bytes line.
// Pictures are the core's own 384 x 288 frames. Everything is served from 127.0.0.1,
// and every other request is refused.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const [modules, out, model, ...words] = process.argv.slice(2);
const programs = [];
const CURSOR_KEYS = { up: 145, down: 17, left: 157, right: 29 };
let slides = 1;
let keys = [];
let watch = null;
let settle = 1000;
for (const word of words) {
  const asked = /^--slides=(\d+)$/.exec(word);
  const pressed = /^--keys=([a-z,]+)$/.exec(word);
  const watched = /^--watch=(\d+),(\d+),(\d+),(\d+)$/.exec(word);
  const waited = /^--settle=(\d+)$/.exec(word);
  if (asked) slides = Number(asked[1]);
  else if (pressed) keys = pressed[1].split(",").map((name) => CURSOR_KEYS[name]);
  else if (watched) watch = watched.slice(1).map(Number);
  else if (waited) settle = Number(waited[1]);
  else { programs.push({ file: word, slides, keys, watch, settle }); slides = 1; keys = []; watch = null; settle = 1000; }
}
if (programs.some((program) => program.keys.includes(undefined))) {
  console.error("run-on-machine: --keys takes up, down, left and right");
  process.exit(2);
}
if (!modules || !out || !model || programs.length === 0) {
  console.error("usage: node run-on-machine.mjs MODULES OUT MODEL [--slides=N|--keys=K,...|--settle=MS] PROGRAM.prg [...]");
  process.exit(2);
}
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const TIMEOUT_MS = 60000;
const RETURN = 13, SPACE = 32, R = 82, U = 85, N = 78;
const FLASH_FRAMES = 6, FLASH_GAP_MS = 170;
// How many times slower the machine runs while a player is watched.
const SLOWNESS = 4;
// The core keeps the machine of a command file and takes no model for it, so any other
// model than its default starts from a program of one zero byte at $7000 instead.
const CONTENT = model === "PLUS4 PAL" ? "boot.cmd" : "boot.prg";
const EMPTY_PROGRAM = Buffer.from([0x00, 0x70, 0x00]);
// Each line BASIC is given prints at most five of them, so that its answer fits one row.
const REGISTER_LINES = [[0xff06, 0xff07, 0xff12, 0xff13, 0xff14], [0xff15, 0xff16, 0xff17, 0xff18, 0xff19]];

const { chromium } = createRequire(path.join(modules, "noop.js"))("playwright-core");
const frontEnd = path.join(modules, "@emulatorjs", "emulatorjs", "data");
const core = path.join(modules, "@emulatorjs", "core-vice_xplus4");

function fileFor(url) {
  if (url === "/" || url === "/index.html") return path.join(HERE, "page.html");
  if (url === "/machine.js") return path.join(HERE, "machine.js");
  if (url.startsWith("/ejs/data/cores/")) return path.join(core, url.slice("/ejs/data/cores/".length));
  if (url.startsWith("/ejs/data/")) return path.join(frontEnd, url.slice("/ejs/data/".length));
  return null;
}

const server = http.createServer((request, response) => {
  let url = "";
  try { url = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname); } catch (e) { url = ""; }
  let body = { "/content/boot.cmd": Buffer.from("xplus4\n"), "/content/boot.prg": EMPTY_PROGRAM }[url] || null;
  const file = body ? null : fileFor(url);
  if (file && !url.includes("..") && fs.existsSync(file) && fs.statSync(file).isFile()) body = fs.readFileSync(file);
  if (!body) { response.writeHead(404); response.end(); return; }
  const type = { ".html": "text/html", ".js": "application/javascript", ".json": "application/json" }[path.extname(file || "")];
  response.writeHead(200, { "Content-Type": type || "application/octet-stream", "Content-Length": body.length });
  response.end(request.method === "HEAD" ? undefined : body);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

fs.mkdirSync(out, { recursive: true });
const profile = fs.mkdtempSync(path.join(out, "profile-"));
const savePicture = async (page, name) =>
  fs.writeFileSync(path.join(out, name), Buffer.from(await page.evaluate(() => Machine.shot()), "base64"));

// Types a line that prints the registers and reads BASIC's answer: the last row with text
// above the READY. that follows it, which must hold one number for each register.
async function registerValues(page, addresses) {
  const line = "?" + addresses.map((address) => `PEEK(${address})`).join(";");
  // A viewer may still be clearing the screen on its way out; BASIC takes the line only at READY.
  await page.evaluate((ms) => Machine.until(() => Machine.lastReadyRow() >= 0, ms, "READY. before PEEK"), TIMEOUT_MS);
  const before = await page.evaluate(() => Machine.lastReadyRow());
  const keys = [...line].map((c) => c.charCodeAt(0)).concat([RETURN]);
  await page.evaluate(([k, ms]) => Machine.type(k, ms), [keys, TIMEOUT_MS]);
  await page.evaluate(([row, ms]) => Machine.until(() => Machine.lastReadyRow() > row, ms, "READY. after PEEK"),
                      [before, TIMEOUT_MS]);
  const answer = await page.evaluate(() => {
    let row = Machine.lastReadyRow() - 1;
    while (row > 0 && Machine.rowText(row) === "") row--;
    return Machine.rowText(row);
  });
  const values = answer.trim().split(/ +/).map(Number);
  if (values.length !== addresses.length || !values.every((v) => Number.isInteger(v) && v >= 0 && v <= 255))
    throw new Error(`BASIC answered ${line} with "${answer}", not ${addresses.length} byte values`);
  return values;
}

async function registers(page) {
  const named = {};
  for (const addresses of REGISTER_LINES) {
    const values = await registerValues(page, addresses);
    addresses.forEach((address, i) => { named[address.toString(16).toUpperCase()] = values[i]; });
  }
  return named;
}

let context;
let status = 0;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
    viewport: { width: 800, height: 620 },
  });
  await context.route((url) => !url.href.startsWith(origin + "/"), (route) => route.abort());
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(`${origin}/?model=${encodeURIComponent(model)}&content=${CONTENT}`);
  const booted = await page.evaluate((ms) => Machine.boot(ms), TIMEOUT_MS);
  const state = { banner: booted.bannerLine, bootReadyRow: await page.evaluate(() => Machine.readyRow()), runs: [] };
  await savePicture(page, "boot.png");
  state.bootRegisters = await registers(page);

  for (const [index, program] of programs.entries()) {
    const n = index + 1;
    await page.evaluate((bytes) => Machine.load(bytes), Array.from(fs.readFileSync(program.file)));
    if (program.watch) await page.evaluate((slowness) => Machine.slow(slowness), SLOWNESS);
    await page.evaluate(([keys, ms]) => Machine.type(keys, ms), [[R, U, N, RETURN], TIMEOUT_MS]);
    let watched;
    if (program.watch) {
      const [shown, shownAt, clock, records] = program.watch;
      const seen = await page.evaluate(([addresses, count, ms]) => Machine.watch(addresses, count, ms),
                                       [[shown, shownAt, clock], records, 4 * TIMEOUT_MS]);
      await page.evaluate(() => Machine.slow(1));
      for (const { shown: k, picture, still } of seen.pictures)
        if (still) fs.writeFileSync(path.join(out, `${n}-record-${k}.png`), Buffer.from(picture, "base64"));
      watched = seen.samples;
    }
    // The viewer copies and switches at once; a second covers the typing's echo too.
    await page.waitForTimeout(program.settle);
    await savePicture(page, `${n}-shown.png`);
    for (let frame = 1; frame <= FLASH_FRAMES; frame++) {
      await page.waitForTimeout(FLASH_GAP_MS);
      await savePicture(page, `${n}-shown-${frame}.png`);
    }
    for (let slide = 2; slide <= program.slides; slide++) {
      await page.evaluate(([keys, ms]) => Machine.type(keys, ms), [[SPACE], TIMEOUT_MS]);
      await page.waitForTimeout(700);
      await savePicture(page, `${n}-slide-${slide}.png`);
    }
    for (const [k, key] of program.keys.entries()) {
      await page.evaluate(([keys, ms]) => Machine.type(keys, ms), [[key], TIMEOUT_MS]);
      await page.waitForTimeout(700);
      await savePicture(page, `${n}-key-${k + 1}.png`);
    }
    await page.evaluate(([keys, ms]) => Machine.type(keys, ms), [[SPACE], TIMEOUT_MS]);
    await page.evaluate((ms) => Machine.until(() => Machine.readyRow() >= 0, ms, "READY. after the key"), TIMEOUT_MS);
    await page.waitForTimeout(500);
    await savePicture(page, `${n}-after.png`);
    const readyRow = await page.evaluate(() => Machine.readyRow());
    state.runs.push({ readyRow, registers: await registers(page), watch: watched });
  }
  fs.writeFileSync(path.join(out, "state.json"), JSON.stringify(state));
} catch (error) {
  console.error("run-on-machine: " + String(error && error.message ? error.message : error).split("\n")[0]);
  status = 1;
} finally {
  if (context) await context.close().catch(() => {});
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(status);
