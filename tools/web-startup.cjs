// Opens the browser build's page in headless Chromium at a phone's viewport, RUNS times over, and prints the
// median time from opening the page to the start menu's first frame. Used by tools/web-figures.
"use strict";
const {createServer} = require("node:http");
const {mkdtempSync, readFileSync, rmSync} = require("node:fs");
const {tmpdir} = require("node:os");
const {extname, join} = require("node:path");
const puppeteer = require("puppeteer-core");

const [folder, port, runs] = [process.argv[2], Number(process.argv[3] ?? 8660), Number(process.argv[4] ?? 5)];
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm"};

(async () => {
  const server = createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname.replace(/^\/+/, "") || "index.html";
    if (name.includes("..")) return response.writeHead(404).end();
    try {
      const body = readFileSync(join(folder, name));
      response.writeHead(200, {"Content-Type": types[extname(name)] ?? "application/octet-stream"}).end(body);
    } catch {
      response.writeHead(404).end();
    }
  }).listen(port, "127.0.0.1");
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const profile = mkdtempSync(join(tmpdir(), "ravlin-startup-"));
    const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", userDataDir: profile,
      args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"]});
    const page = await browser.newPage();
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const start = Date.now();
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.ravlinReady === true, {timeout: 120000, polling: 10});
    times.push(Date.now() - start);
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }
  server.close();
  times.sort((a, b) => a - b);
  console.log(`Opening the page to the start menu: median ${times[times.length >> 1]} ms of ${runs} (${times.join(", ")} ms)`);
})();
