// Plays the browser build in Debian's chromium as a player would, through puppeteer-core:
// logo, menu, START with the mouse, a team, the duel; a touch swipe that kicks; keeping goal with
// touch; a reload that keeps the settings; the page in portrait and landscape. The game's own log
// and trace lines (--verbose, --trace -) arrive on the console and say what happened.
//
//   node web-test.js URL OUT_DIR [--measure]   (scripts/web-test.sh starts the server and passes these)
//
// --measure plays no tests: it prints the medians of the time to the first logo and menu frames (five loads
// with the browser's cache off) and of a duel's frame rate at 1280x720 (the bot playing, three
// five-second spans).
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [base, out, mode] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Nothing but the test server: no background requests, and no name resolves but the loopback's.
const CHROMIUM_FLAGS = [
  "--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
  "--disable-quic", "--disable-default-apps", "--disable-extensions", "--mute-audio",
  "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
];

// One open page and everything its game has said.
class Game {
  constructor(page) {
    this.page = page;
    this.lines = [];  // log lines, as the console had them
    this.trace = [];  // the trace's events, parsed
    this.arrived = [];
    this.errors = [];
    page.on("console", (m) => {
      const text = m.text();
      if (text.startsWith("{\"t\":")) {
        try { this.trace.push(JSON.parse(text)); this.arrived.push(Date.now()); } catch (e) { this.errors.push("bad trace line: " + text); }
      } else {
        this.lines.push(text);
      }
    });
    page.on("pageerror", (e) => this.errors.push(e.message));
  }
  static async open(browser, query, viewport, before) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    if (before) await page.evaluateOnNewDocument(before);
    const game = new Game(page);
    await page.goto(base + "/index.html" + (query ? "?" + query : ""));
    return game;
  }
  // Waits for a log line matching re (from line `from` on); returns its index.
  async line(re, from = 0, ms = 30000) {
    const end = Date.now() + ms;
    for (;;) {
      for (let i = from; i < this.lines.length; ++i) if (re.test(this.lines[i])) return i;
      if (Date.now() > end) throw new Error("no log line " + re + " within " + ms / 1000 + " s");
      await sleep(50);
    }
  }
  // Waits for a trace event that passes test (from event `from` on); returns it.
  async event(test, what, from = 0, ms = 30000) {
    const end = Date.now() + ms;
    for (;;) {
      for (let i = from; i < this.trace.length; ++i) if (test(this.trace[i])) return Object.assign({ index: i }, this.trace[i]);
      if (Date.now() > end) throw new Error("no trace event " + what + " within " + ms / 1000 + " s");
      await sleep(50);
    }
  }
  async scene(name, ms = 30000) {
    await this.page.waitForFunction((n) => window.vxShown && window.vxShown[n] !== undefined, { timeout: ms }, name);
    return this.page.evaluate((n) => window.vxShown[n], name);
  }
  // A finger drawn from one point to another over `ms`, in steps of a frame or so.
  async swipe(x0, y0, x1, y1, ms) {
    const t = this.page.touchscreen;
    await t.touchStart(x0, y0);
    const steps = Math.max(2, Math.round(ms / 16));
    for (let i = 1; i <= steps; ++i) {
      await t.touchMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
      await sleep(ms / steps);
    }
    await t.touchEnd();
  }
  // Mean difference of two screenshots' pixels (0..255) inside a box, worked out in the page.
  async difference(a, b, box) {
    return this.page.evaluate(async (a, b, box) => {
      const pixels = async (png) => {
        const img = new Image();
        img.src = "data:image/png;base64," + png;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = box.w; c.height = box.h;
        const g = c.getContext("2d");
        g.drawImage(img, -box.x, -box.y);
        return g.getImageData(0, 0, box.w, box.h).data;
      };
      const [p, q] = [await pixels(a), await pixels(b)];
      let sum = 0;
      for (let i = 0; i < p.length; i += 4) sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
      return sum / (p.length / 4) / 3;
    }, a, b, box);
  }
  async shot(file) {
    await this.page.screenshot({ path: path.join(out, file) });
  }
  // Frames the page drew in `ms` (the game draws one each browser frame), per second.
  async fps(ms) {
    return this.page.evaluate((ms) => new Promise((done) => {
      let frames = 0;
      const start = performance.now();
      const count = (now) => {
        ++frames;
        if (now - start < ms) requestAnimationFrame(count);
        else done(frames * 1000 / (now - start));
      };
      requestAnimationFrame(count);
    }), ms);
  }
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, viewport) {
  const logo = [], menu = [];
  for (let i = 0; i < 5; ++i) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.setViewport(viewport);
    await page.goto(base + "/index.html");
    await page.waitForFunction(() => window.vxShown && window.vxShown.Menu !== undefined, { timeout: 60000 });
    logo.push(await page.evaluate(() => window.vxShown.Logo));
    menu.push(await page.evaluate(() => window.vxShown.Menu));
    await page.close();
  }
  console.log(`first logo frame: median ${(median(logo) / 1000).toFixed(2)} s after the page's start ` +
              `(${logo.map((m) => (m / 1000).toFixed(2)).join(", ")})`);
  console.log(`first menu frame: median ${(median(menu) / 1000).toFixed(2)} s after the page's start ` +
              `(${menu.map((m) => (m / 1000).toFixed(2)).join(", ")})`);
  const game = await Game.open(browser, "--trace&-&--scene&Game&--autoplay&--seed&5", viewport);
  await game.scene("Game");
  await sleep(3000);
  const fps = [];
  for (let i = 0; i < 3; ++i) fps.push(await game.fps(5000));
  console.log(`duel at ${viewport.width}x${viewport.height}: median ${median(fps).toFixed(1)} frames per second ` +
              `(${fps.map((f) => f.toFixed(1)).join(", ")})`);
  await game.page.close();
}

const results = [];
const figures = [];
async function test(name, body) {
  const start = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`PASS ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push(false);
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function expect(ok, what) {
  if (!ok) throw new Error(what);
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const profile = fs.mkdtempSync(path.join(out, "profile-"));
  const flags = CHROMIUM_FLAGS.concat([`--user-data-dir=${profile}`]);
  // Chromium's sandbox does not run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
                                           args: flags, protocolTimeout: 120000 });
  const landscape = { width: 1280, height: 720 };
  if (mode === "--measure") {
    await measure(browser, landscape);
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    process.exit(0);
  }
  let game = null;
  let turnFrom = 0;

  await test("the page reaches the menu from a plain static server", async () => {
    game = await Game.open(browser, "--verbose&--trace&-&--seed&7", landscape);
    const logo = await game.scene("Logo");
    const menu = await game.scene("Menu");
    await game.line(/^STATE: Menu$/);
    figures.push(`first logo frame ${(logo / 1000).toFixed(2)} s, first menu frame ${(menu / 1000).toFixed(2)} s after the page's start`);
    expect(game.errors.length === 0, "page errors: " + game.errors.join("; "));
    await sleep(1000);
    await game.shot("landscape-menu.png");
  });

  await test("START with the mouse, a team, then play: the duel; sound starts with the click", async () => {
    expect(game, "no page");
    const audio = () => game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");
    // Headless chromium lets a page sound before any gesture, so only the state after it is sure.
    figures.push("sound before the first click: " + await audio());
    await game.page.mouse.click(640, 543);  // START
    await game.line(/^SetView: ChooseTeam/);
    const after = await audio();
    expect(after === "running", "after the first click the sound is " + after);
    await sleep(800);
    await game.page.mouse.click(862, 555);  // Turkey
    await game.line(/^My Match: Turkey /);
    await sleep(800);
    await game.page.mouse.click(1135, 428);  // play
    await game.scene("Game");
    const turn = await game.event((e) => e.event === "turn" && e.kicker === "player", "turn of the player");
    turnFrom = turn.index;
  });

  await test("a touch swipe kicks, and the shot is decided", async () => {
    expect(turnFrom > 0, "no duel");
    await sleep(1500);  // the camera settles on the ball
    await game.swipe(640, 560, 600, 200, 250);
    const shoot = await game.event((e) => e.event === "shoot", "shoot", turnFrom, 10000);
    const finish = await game.event((e) => e.event === "finish", "finish", shoot.index, 15000);
    figures.push(`the swipe kicked at ${JSON.stringify(shoot.vel)} m/s; decided: goal ${finish.goal}, area ${finish.area}`);
    turnFrom = finish.index;
  });

  await test("a duel at 1280x720 runs on", async () => {
    expect(turnFrom > 0, "no duel");
    // The computer's kick, then the player's second.
    await game.event((e) => e.event === "turn" && e.kicker === "player" && e.count > 1, "the player's next turn", turnFrom, 30000);
    await sleep(1500);
    await game.shot("landscape-duel.png");
    const fps = await game.fps(5000);
    figures.push(`duel at 1280x720: ${fps.toFixed(1)} frames per second`);
    expect(game.errors.length === 0, "page errors: " + game.errors.join("; "));
    // A hidden page pauses its duel (as a window losing focus does): this one is done.
    await game.page.close();
  });

  await test("keeping goal with touch: the steering buttons move the keeper", async () => {
    // Practice in keeper mode, from the address: the computer kicks again and again, two seconds
    // after each turn is ready, and the keeper is steered in between. A small page keeps the
    // screenshots quick enough for that.
    const g = await Game.open(browser, "--trace&-&--scene&Practice&--practice&keep&--seed&3", { width: 640, height: 360 });
    await g.scene("Practice");
    const quick = () => g.page.screenshot({ encoding: "base64", optimizeForSpeed: true });
    const goal = { x: 180, y: 170, w: 290, h: 110 };  // the goal mouth, where the keeper stands
    let idle = 0, steered = 0, tries = 0;
    // A turn whose kick comes before the pictures are taken is tried again on the next one.
    while (tries++ < 4) {
      const turn = await g.event((e) => e.event === "place", "a ball placed", g.trace.length, 20000);
      await sleep(450);  // the camera settles behind the goal
      const still0 = await quick();
      const still1 = await quick();
      await g.page.touchscreen.touchStart(57, 302);  // the left-hand button
      await sleep(650);
      const moved = await quick();
      await g.page.touchscreen.touchEnd();
      if (g.trace.slice(turn.index).some((e) => e.event === "shoot")) continue;
      idle = await g.difference(still0, still1, goal);
      steered = await g.difference(still1, moved, goal);
      fs.writeFileSync(path.join(out, "keeping.png"), Buffer.from(moved, "base64"));
      break;
    }
    expect(tries <= 4, "every kick came before the keeper could be steered");
    figures.push(`keeper view: ${idle.toFixed(2)} mean pixel change standing, ${steered.toFixed(2)} while steered`);
    expect(steered > 4 * idle + 0.5, `the view changed no more while steering (${steered.toFixed(2)}) than standing (${idle.toFixed(2)})`);
    const shoot = await g.event((e) => e.event === "shoot", "the computer's shoot", 0, 10000);
    await g.event((e) => e.event === "finish", "finish of the computer's kick", shoot.index, 15000);
    await g.page.close();
  });

  await test("the settings outlive a reload (IndexedDB)", async () => {
    const g = await Game.open(browser, "--verbose", landscape);
    await g.scene("Menu");
    await g.line(/^STATE: Menu$/);
    const at = g.lines.length;
    await sleep(800);
    await g.page.mouse.click(1205, 643);  // the gear
    await g.line(/^Settings Click$/, at);
    await sleep(800);
    await g.page.mouse.click(810, 330);  // music off
    await g.line(/^MusicOff$/, at);
    await sleep(1000);  // written back within a quarter of a second
    const reloaded = g.lines.length;
    await g.page.reload();
    await g.line(/^STATE: Menu$/, reloaded);
    await g.line(/^MUSIC OFF$/, reloaded, 1000);
    await g.page.close();
  });

  await test("portrait 390x844 at 3 device pixels a point, and turned to landscape", async () => {
    const g = await Game.open(browser, "", { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await g.scene("Menu");
    await sleep(1500);
    let size = await g.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    expect(size[0] === 1170 && size[1] === 2532, "portrait canvas " + size.join("x"));
    await g.shot("portrait-menu.png");
    await g.page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await sleep(1500);
    size = await g.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    expect(size[0] === 2532 && size[1] === 1170, "turned canvas " + size.join("x"));
    await g.shot("portrait-turned.png");
    await g.page.close();
  });

  await test("the language comes from the browser, and flags from the address", async () => {
    const g = await Game.open(browser, "--verbose", landscape, () => {
      Object.defineProperty(navigator, "languages", { get: () => ["tr-TR", "tr"] });
    });
    await g.scene("Menu");
    await g.page.mouse.click(640, 543);
    await g.line(/^SetView: ChooseTeam/);
    await sleep(800);
    await g.shot("turkish-teams.png");
    await g.page.close();
    const h = await Game.open(browser, "--verbose&--lang&Japanese&--scene&Menu", landscape);
    await h.scene("Menu");
    expect(!("Logo" in await h.page.evaluate(() => window.vxShown)), "--scene Menu still showed the logo");
    await sleep(1000);
    await h.shot("japanese-menu.png");
    await h.page.close();
    // A bad flag is said on the page, as on a terminal.
    const bad = await Game.open(browser, "--gk-level&13", landscape);
    await bad.page.waitForFunction(() => /bad value '13' for --gk-level/.test(document.getElementById("status").textContent),
                                   { timeout: 20000 });
    await bad.page.close();
  });

  await test("share offers the picture as a download; more games asks for a new tab", async () => {
    const downloads = path.join(out, "downloads");
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads, { recursive: true });
    // A new tab would leave the machine: the page's window.open is watched instead of followed.
    const g = await Game.open(browser, "--verbose", landscape, () => {
      window.vxOpened = [];
      window.open = (url, target) => { window.vxOpened.push([url, target]); return null; };
    });
    const cdp = await g.page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await g.scene("Menu");
    await g.line(/^STATE: Menu$/);
    await sleep(800);
    await g.page.mouse.click(186, 643);  // share
    await g.line(/^Share Click$/);
    const end = Date.now() + 10000;
    let files = [];
    while (Date.now() < end && !(files = fs.readdirSync(downloads).filter((f) => f.endsWith(".png"))).length) await sleep(100);
    expect(files.length === 1, "downloads: " + files.join(", "));
    const png = fs.readFileSync(path.join(downloads, files[0]));
    expect(png.slice(1, 4).toString() === "PNG", "the download is no PNG");
    await sleep(500);
    await g.page.mouse.click(297, 643);  // more games
    await g.page.waitForFunction(() => window.vxOpened.length > 0, { timeout: 5000 });
    const opened = await g.page.evaluate(() => window.vxOpened[0]);
    expect(/^https?:\/\//.test(opened[0]) && opened[1] === "_blank", "opened " + JSON.stringify(opened));
    await g.page.close();
  });

  await test("without WebGL 2 the page says so", async () => {
    const g = await Game.open(browser, "", landscape, () => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : real.call(this, kind, ...rest);
      };
    });
    await g.page.waitForFunction(() => /WebGL 2/.test(document.getElementById("status").textContent), { timeout: 10000 });
    await g.page.close();
  });

  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  for (const f of figures) console.log("  " + f);
  const passed = results.filter((r) => r).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
})().catch((e) => {
  console.log("FAIL the browser could not be driven: " + e.message);
  console.log("0 passed, 1 failed");
  process.exit(1);
});
