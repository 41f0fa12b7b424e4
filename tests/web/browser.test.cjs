// The browser build played in headless Chromium: a phone's viewport with touch, a desktop's with keys, progress
// kept in IndexedDB across reloads, sound after the first tap, and a seeded match that plays as on the command
// line. Run by `./check web` (node --test); RAVLIN_PAGE names the page's folder, RAVLIN_NATIVE the native game.
"use strict";
const assert = require("node:assert/strict");
const {execFileSync} = require("node:child_process");
const {mkdtempSync, readFileSync, rmSync} = require("node:fs");
const {createServer} = require("node:http");
const {tmpdir} = require("node:os");
const {extname, join, normalize} = require("node:path");
const {after, before, test} = require("node:test");
// From the set-up script's folder outside the checkout (NODE_PATH).
const puppeteer = require("puppeteer-core");

const pageFolder = process.env.RAVLIN_PAGE;
const nativeGame = process.env.RAVLIN_NATIVE;
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream"};

// Every wait ends as soon as its condition holds; the limits are for a loaded two-core machine, where the
// software-rendered page may draw only a few frames a second. A wait that runs out says what it waited for and
// what the page showed.
const startLimit = 180000;
const stateLimit = 120000;
const matchLimit = 300000;

let server;
let origin;
let browser;
let profile;

// Serves the page's folder and nothing outside it.
function serve(request, response) {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
  const file = join(pageFolder, path === "/" ? "index.html" : path);
  try {
    const body = readFileSync(file);
    response.writeHead(200, {"Content-Type": types[extname(file)] ?? "application/octet-stream"});
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
}

async function listen() {
  for (let port = 8650; port < 8700; ++port) {
    const candidate = createServer(serve);
    const bound = await new Promise((resolve) => {
      candidate.once("error", () => resolve(false));
      candidate.listen(port, "127.0.0.1", () => resolve(true));
    });
    if (bound) return [candidate, `http://127.0.0.1:${port}`];
  }
  throw new Error("no free port from 8650 to 8699");
}

before(async () => {
  assert.ok(pageFolder, "RAVLIN_PAGE names the built page's folder");
  [server, origin] = await listen();
  profile = mkdtempSync(join(tmpdir(), "ravlin-chromium-"));
  browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    userDataDir: profile,
    timeout: startLimit,
    protocolTimeout: 600000,
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--autoplay-policy=user-gesture-required"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, {recursive: true, force: true});
});

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const desktop = {width: 1280, height: 720, deviceScaleFactor: 1};

/// Asks `probe` every quarter second until `check` holds for its answer, which it returns; fails after `limit`
/// milliseconds with `what` and the last answer.
async function waitFor(what, probe, check, limit) {
  const start = Date.now();
  for (;;) {
    const seen = await probe();
    if (check(seen)) return seen;
    if (Date.now() - start > limit) assert.fail(`${what}: not within ${limit / 1000} s; seen ${JSON.stringify(seen)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

/// Waits until the game in the page has started: the page's cover, its errors and its last console lines say
/// how far it got if it does not.
async function started(page) {
  await waitFor("the game starts in the page", async () => ({
    ready: await page.evaluate(() => window.ravlinReady === true),
    cover: await page.evaluate(() => document.getElementById("message").textContent),
    errors: page.problems,
    console: page.logged.slice(-5),
  }), (seen) => seen.ready, startLimit);
}

/// A page of its own (its own browser context, so its own IndexedDB), opened at `query` and started.
async function open(query, viewport) {
  const page = await (await browser.createBrowserContext()).newPage();
  page.setDefaultTimeout(startLimit);
  await page.setViewport(viewport);
  page.problems = [];
  page.logged = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  page.on("console", (line) => page.logged.push(line.text()));
  await page.goto(`${origin}/${query}`);
  await started(page);
  return page;
}

async function close(page) {
  await page.browserContext().close();
}

async function status(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("ravlin_status", "string")));
}

/// The page's status once `check` holds and the buttons have come to rest (menus enter with a slide): the same
/// buttons at the same places over two of the game's frames at least.
async function until(page, what, check, limit = stateLimit) {
  let resting;
  return waitFor(`${what}, the buttons at rest`, () => status(page), (now) => {
    if (resting === undefined || JSON.stringify(now.taps) !== JSON.stringify(resting.taps)) resting = now;
    return check(now) && now.frame >= resting.frame + 2;
  }, limit);
}

/// A line the page logged; console lines reach the test a little after the page writes them.
async function logs(page, what, text) {
  await waitFor(what, async () => page.logged.slice(-20), () => page.logged.some((line) => line.includes(text)),
                stateLimit);
}

/// How many distinct colours a region of the page's picture shows (a blank or failed canvas shows one). The
/// picture is the page's screenshot, read back through an image in the page (WebGL keeps no copy of a frame).
async function colours(page, box) {
  const picture = await page.screenshot({encoding: "base64", clip: box});
  return page.evaluate(async (png, width, height) => {
    const image = new Image();
    image.src = "data:image/png;base64," + png;
    await image.decode();
    const copy = document.createElement("canvas");
    copy.width = width;
    copy.height = height;
    const context = copy.getContext("2d");
    context.drawImage(image, 0, 0, width, height);
    const pixels = context.getImageData(0, 0, width, height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, picture, box.width, box.height);
}

async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
}

/// A finger drawn up the screen, held until the race runs: a drag the page saw only as a tap would not start it.
async function drag(page) {
  await page.touchscreen.touchStart(195, 600);
  for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(195, 600 - 15 * step);
  await until(page, "a drag starts the race", (s) => s.summary.includes("still running"));
  await page.touchscreen.touchEnd();
}

test("on a phone the start menu shows, a drag starts the race, and pause, resume and restart answer taps", async () => {
  const page = await open("?level=1", phone);
  const start = await until(page, "the start menu waits", (s) => s.summary.includes("waiting for the first drag"));
  assert.equal(start.level, 1);
  assert.ok((await colours(page, {x: 0, y: 0, width: 390, height: 844})) > 50, "the start menu is drawn");

  await drag(page);
  const racing = await until(page, "the race shows its pause button", (s) => s.taps.length === 1);
  await tap(page, racing.taps[0]);
  const paused = await until(page, "the pause button pauses", (s) => s.timeScale === 0 && s.taps.length === 2);
  // The pause menu's two buttons, in whichever order it lays them out: one resumes, the other restarts.
  await tap(page, paused.taps[0]);
  let after = await until(page, "a pause-menu button answers", (s) => s.timeScale === 1 || s.summary.includes("waiting"));
  if (!after.summary.includes("waiting")) {
    const again = await until(page, "the race shows its pause button again", (s) => s.taps.length === 1);
    await tap(page, again.taps[0]);
    const pausedAgain = await until(page, "paused again", (s) => s.timeScale === 0 && s.taps.length === 2);
    await tap(page, pausedAgain.taps[1]);
    after = await until(page, "restart reloads the level", (s) => s.summary.includes("waiting for the first drag"));
  }
  assert.deepEqual(page.problems, []);
  assert.ok(!page.logged.some((line) => line.includes("Trigger new Action => StartGame")),
            "the game loop's debug lines only with ?debug=1");
  await close(page);
});

test("?debug=1 turns on the settings' debug mode: the game loop's actions are logged", async () => {
  const page = await open("?level=1&debug=1&autopilot=1", phone);
  await until(page, "the bot starts the race", (s) => s.summary.includes("still running"));
  await logs(page, "the game loop logs the race's start", "Trigger new Action => StartGame");
  await close(page);
});

// On the virtual clock, so the bot plays the same match however slowly the page draws.
test("the bot wins level 1 in the page, and a reload shows level 2 with money and the sound switch kept", async () => {
  const page = await open("?level=1&autopilot=1&clock=virtual", phone);
  const won = await until(page, "the bot wins level 1", (s) => s.summary.includes("the player won"), matchLimit);
  assert.ok(won.money > 0, "a win pays");
  await until(page, "the win menu offers the next level", (s) => s.taps.length > 0);
  await waitFor("the save is copied to the browser's storage", () => page.evaluate(() => window.ravlinSaving()),
                (saving) => !saving, stateLimit);
  // The page opened again, without a level: the level counter says which.
  await page.goto(`${origin}/`);
  await started(page);
  const reloaded = await until(page, "the reloaded page waits", (s) => s.summary.startsWith("Level 2"));
  assert.equal(reloaded.level, 2);
  assert.equal(reloaded.money, won.money);
  assert.equal(reloaded.sound, won.sound);
  await close(page);
});

test("a seeded match on the virtual clock plays as the native headless run", {skip: !nativeGame}, async () => {
  const page = await open("?level=1&seed=1&autopilot=1&trace=1&clock=virtual", {width: 540, height: 960});
  await waitFor("the seeded match ends", async () => ({
    over: await page.evaluate(() => Module.ravlinMatchOver === true),
    status: await status(page),
  }), (seen) => seen.over, matchLimit);
  const web = await page.evaluate(() => FS.readFile("/trace.jsonl", {encoding: "utf8"}));
  const folder = mkdtempSync(join(tmpdir(), "ravlin-native-trace-"));
  try {
    const tracePath = join(folder, "trace.jsonl");
    // From the checkout, where the native game finds content/.
    execFileSync(nativeGame, ["--headless", "--level", "1", "--seed", "1", "--trace", tracePath,
                              "--data-dir", join(folder, "data")], {cwd: join(__dirname, "..", "..")});
    // The same events at the same frames, bit for bit; only the native run's quit adds its save at the end.
    const native = readFileSync(tracePath, "utf8");
    assert.ok(web.includes('"WinGame"') || web.includes('"LoseGame"'), "the page's match is decided");
    assert.equal(native.slice(0, web.length), web);
    for (const line of native.slice(web.length).split("\n").filter(Boolean)) assert.match(line, /Save/);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
  await close(page);
});

test("after the first tap the page's sound runs and the game's sounds play", async () => {
  const page = await open("?level=1", phone);
  await page.evaluate(() => {
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      ++window.soundsStarted;
      return start.apply(this, args);
    };
  });
  await drag(page);
  await waitFor("the first touch starts the page's sound",
                () => page.evaluate(() => window.ravlinAudioContexts.map((context) => context.state)),
                (states) => states.includes("running"), stateLimit);
  const racing = await until(page, "the race shows its pause button", (s) => s.taps.length === 1);
  await tap(page, racing.taps[0]);
  await waitFor("the game plays its sounds", () => page.evaluate(() => window.soundsStarted), (count) => count > 0,
                stateLimit);
  await close(page);
});

test("a landscape desktop shows the portrait picture between bars, and keys steer", async () => {
  const page = await open("?level=1", desktop);
  await until(page, "the start menu waits", (s) => s.summary.includes("waiting for the first drag"));
  assert.equal(await colours(page, {x: 0, y: 0, width: 200, height: 720}), 1, "a plain bar on the left");
  assert.equal(await colours(page, {x: 1080, y: 0, width: 200, height: 720}), 1, "a plain bar on the right");
  assert.ok((await colours(page, {x: 440, y: 0, width: 400, height: 720})) > 50, "the picture between them");
  await page.keyboard.down("ArrowUp");
  await until(page, "a key starts the race", (s) => s.summary.includes("still running"));
  await page.keyboard.up("ArrowUp");
  await close(page);
});
