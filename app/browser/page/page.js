// Starts the game in this page: checks for WebGL 2, shows the download's progress, keeps the save folder in
// IndexedDB, lets sound start on the first tap, and hands the address's options to the game.
"use strict";

const cover = document.getElementById("cover");
const message = document.getElementById("message");
const fill = document.getElementById("fill");

function showProblem(text) {
  message.textContent = text;
  document.getElementById("bar").style.display = "none";
  cover.classList.remove("gone");
}

// The address's options, each passed on as the game's own command-line option (the game checks the values).
function gameArguments() {
  const query = new URLSearchParams(window.location.search);
  const args = [];
  for (const name of ["level", "seed"]) {
    if (query.has(name)) args.push("--" + name, query.get(name));
  }
  if (query.get("autopilot") === "1") args.push("--autopilot");
  if (query.get("debug") === "1") args.push("--debug");
  if (query.get("trace") === "1") args.push("--trace", "/trace.jsonl");
  // The headless run's virtual clock, one fixed step per frame, for matches that must repeat exactly.
  if (query.get("clock") === "virtual") args.push("--headless");
  return args;
}

// Browsers hold sound until the person touches the page: every audio context the game makes is resumed on the
// first tap, click or key.
const audioContexts = [];
window.ravlinAudioContexts = audioContexts;
for (const name of ["AudioContext", "webkitAudioContext"]) {
  const Original = window[name];
  if (!Original) continue;
  window[name] = class extends Original {
    constructor(...args) {
      super(...args);
      audioContexts.push(this);
    }
  };
}
function resumeSound() {
  for (const context of audioContexts) {
    if (context.state !== "running") context.resume();
  }
}
for (const event of ["pointerdown", "touchstart", "keydown"]) {
  window.addEventListener(event, resumeSound, {capture: true});
}

const saving = {running: false, again: false};
// Whether a copy to IndexedDB is under way: a reload before it ends finds the save as it was before the copy.
window.ravlinSaving = () => saving.running;

function start() {
  if (!document.createElement("canvas").getContext("webgl2")) {
    showProblem("Ravlin needs WebGL 2, which this browser does not offer. Try a recent Chrome, Firefox or Safari.");
    return;
  }
  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: gameArguments(),
    preRun: [() => {
      // The save folder lives in IndexedDB: read it back before the game opens its save file.
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      addRunDependency("save");
      FS.syncfs(true, (error) => {
        if (error) console.error("Reading the save from the browser's storage failed: " + error);
        removeRunDependency("save");
      });
    }],
    // Copies the save folder back to IndexedDB, one copy at a time: a copy asked for while one runs follows it,
    // so the last save is never left out.
    ravlinSync: () => {
      if (saving.running) {
        saving.again = true;
        return;
      }
      saving.running = true;
      FS.syncfs(false, (error) => {
        if (error) console.error("Saving to the browser's storage failed: " + error);
        saving.running = false;
        if (saving.again) {
          saving.again = false;
          Module.ravlinSync();
        }
      });
    },
    setStatus: (status) => {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status);
      if (progress) fill.style.width = (100 * Number(progress[1]) / Number(progress[2])) + "%";
    },
    ravlinStarted: () => {
      fill.style.width = "100%";
      cover.classList.add("gone");
      Module.canvas.focus();
      window.ravlinReady = true;
    },
    ravlinFailed: (text) => showProblem("Ravlin cannot start: " + text),
    onAbort: (what) => showProblem("Ravlin stopped: " + what),
  };
  const script = document.createElement("script");
  script.src = "ravlin.js";
  document.body.appendChild(script);
}

start();
