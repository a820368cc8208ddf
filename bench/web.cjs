// Measures the browser build in headless Chromium as a phone held sideways: what is downloaded
// before the title (whole, and gzipped as the project's server sends it), how long the title takes
// and what it waits for, the frame time of each scene with the share of frames shown a refresh
// late or more and the pixels that it settles on drawing, the processor time that the browser's
// processes spend on a frame, and the memory that the page holds; each beside the machine's load.
// Started by bench/web with the site's address and the scenes to measure.
'use strict';
const fs = require('node:fs');
const zlib = require('node:zlib');
const {chromium} = require('playwright-core');
const {phone, chromiumFlags, screen, tapIn, covers, control, turnTowards, turn} = require('../tests/web/phone.cjs');

const [address, ...chosen] = process.argv.slice(2);
const scenes = chosen.length ? chosen : ['Boot', 'Tutorial', 'One', 'Outside', 'Outside2', 'Outside3',
    'Outside4', 'Outside5', 'VdrlDrag', 'Brikvale', 'Showcase', 'Intro', 'Menu', 'RealWorld', 'Prototype'];
// A switch that the browser ignores, by which its processes are found.
const marker = `--tessaroon-bench=${process.pid}`;
const flags = [marker, ...chromiumFlags];
const settle = 6000;  // ms after a scene appears before its frames are counted
const counted = 5000;  // ms of frames counted
const refresh = 1000 / 60;  // ms between the screen's refreshes
const visits = 3;  // first visits to the title
const headings = 6;  // ways looked about in, level, to find the heaviest view
const weighed = 1500;  // ms of frames weighed in each way
const facedEnough = 3;  // degrees off the way wanted

// The machine's load over the last minute: other work on its cores slows the browser down.
const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0];

const shown = page => page.evaluate(() => {
    if (!window.Module || !Module.calledRun) return null;
    return JSON.parse(UTF8ToString(Module._describeScreen()));
});

async function until(page, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const screen = await shown(page);
        if (screen && test(screen)) return screen;
        if (Date.now() > end) throw new Error('timed out');
        await page.waitForTimeout(50);
    }
}

const percentile = (values, share) => values.sort((a, b) => a - b)[Math.floor(share * (values.length - 1))];

async function frames(page, span) {
    return page.evaluate(span => new Promise(resolve => {
        const times = [];
        const step = now => {
            times.push(now);
            if (now - times[0] < span) requestAnimationFrame(step);
            else resolve(times.slice(1).map((time, i) => time - times[i]));
        };
        requestAnimationFrame(step);
    }), span);
}

// Notes when the page's program is ready to start, and when each of its first frames begins and
// when the first ends.
function markTheStart() {
    window.startMarks = {};
    window.frameBegins = [];
    const mark = name => { startMarks[name] ??= Math.round(performance.now()); };
    let module;
    Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set: value => {
            module = value;
            const ready = value.onRuntimeInitialized;
            value.onRuntimeInitialized = () => { mark('ready'); if (ready) ready(); };
            value.preMainLoop = () => {
                if (frameBegins.length < 10) frameBegins.push(Math.round(performance.now()));
            };
            value.postMainLoop = () => mark('first frame drawn');
        },
    });
}

// The processor time, in ms, that each of the browser's processes has taken, by process id.
function processorTimes() {
    const read = file => { try { return fs.readFileSync(file, 'utf8'); } catch { return ''; } };
    const parents = new Map();
    const times = new Map();
    let browser = null;
    for (const name of fs.readdirSync('/proc').filter(name => /^\d+$/.test(name))) {
        const stat = read(`/proc/${name}/stat`);
        if (!stat) continue;
        // After the name in brackets: the state, the parent, ..., and the user and system time in
        // hundredths of a second, 12th and 13th.
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        parents.set(Number(name), Number(fields[1]));
        times.set(Number(name), (Number(fields[11]) + Number(fields[12])) * 10);
        const line = read(`/proc/${name}/cmdline`).split('\0');
        if (line.includes(marker) && !line.some(word => word.startsWith('--type='))) browser = Number(name);
    }
    const ours = new Map();
    for (const [id, time] of times) {
        let up = id;
        while (up && up !== browser) up = parents.get(up);
        if (up) ours.set(id, time);
    }
    return ours;
}

const spentSince = earlier => {
    let spent = 0;
    for (const [id, time] of processorTimes()) spent += time - (earlier.get(id) || 0);
    return spent;
};

async function memory(page, cdp) {
    const {metrics} = await cdp.send('Performance.getMetrics');
    const heap = metrics.find(m => m.name === 'JSHeapTotalSize').value;
    const wasm = await page.evaluate(() => Module.HEAP8.length);
    return (heap + wasm) / 1e6;
}

// A visit to the title with nothing cached: what it downloads first, and when what happens.
async function firstVisit(browser) {
    const context = await browser.newContext(phone);
    await context.addInitScript(markTheStart);
    const page = await context.newPage();
    const bodies = [];
    page.on('response', async response => {
        try { bodies.push(await response.body()); } catch { /* a redirect has no body */ }
    });
    await page.goto(address + '?seed=1');
    await until(page, s => (s.buttons || []).length > 0 && s.scene === 'Boot', 60);
    // The browser makes a frame while it draws the one before, but begins none while it has
    // two to draw: once the frame after the next has begun, the title has been drawn.
    const made = await page.evaluate(() => frameBegins.length);
    const title = await page.evaluate(made => new Promise(resolve => {
        const wait = () => frameBegins.length > made + 1 ? resolve(frameBegins[made + 1]) : setTimeout(wait, 5);
        wait();
    }), made);
    const start = await page.evaluate(() => ({
        ...startMarks,
        'first frame': frameBegins[0],
        downloaded: Math.round(Math.max(...performance.getEntriesByType('resource').map(r => r.responseEnd))),
    }));
    await context.close();
    return {
        sent: bodies.reduce((sum, body) => sum + body.length, 0),
        zipped: bodies.reduce((sum, body) => sum + zlib.gzipSync(body, {level: 6}).length, 0),
        title,
        start,
    };
}

// The frames of the view shown: the median and the 95th percentile of the time between them, the
// frame rate, the share shown a refresh late or more, the processor time of a frame, the memory,
// the pixels drawn and the machine's load.
async function measure(tab, cdp) {
    const before = processorTimes();
    const gaps = await frames(tab, counted);
    const processor = spentSince(before) / gaps.length;
    const median = percentile([...gaps], 0.5);
    // A frame of one and a half refreshes or more was shown at least one refresh late.
    const missed = `${(100 * gaps.filter(gap => gap >= 1.5 * refresh).length / gaps.length).toFixed(1)}%`;
    const drawn = await tab.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    return `${median.toFixed(1).padStart(9)} ${percentile([...gaps], 0.95).toFixed(1).padStart(7)} ${(1000 / median).toFixed(0).padStart(4)} ${missed.padStart(7)} ${processor.toFixed(0).padStart(13)} ${(await memory(tab, cdp)).toFixed(0).padStart(10)}  ${drawn.padEnd(12)}  ${load()}`;
}

const yawOf = ([x, , z]) => Math.atan2(x, z) * 180 / Math.PI;

// Turns the view by the look pad until it looks level along `yaw` degrees. False where the scene
// has no look pad or no eye.
async function face(tab, cdp, yaw) {
    const way = [Math.sin(yaw * Math.PI / 180), 0, Math.cos(yaw * Math.PI / 180)];
    for (let swipes = 0; swipes < 12; ++swipes) {
        const shown = await screen(tab);
        if (!shown.eye || !control(shown, 'look')) return false;
        const off = turnTowards(shown.eye.forward, way);
        if (Math.hypot(off.right, off.down) < facedEnough) break;
        await turn(cdp, shown, off, null, tab);
    }
    return true;
}

// Taps away a welcome, if any, and looks about, level, from where the scene starts, as a player
// turning on the spot would, and weighs each way by the processor time of its frames, with the
// picture held to the pixels that it has; leaves the view turned the heaviest way, and the pixels
// free again. Answers how far that is turned from the starting view, in degrees; nothing where the
// view cannot be turned.
async function turnHeaviest(tab, cdp) {
    const welcome = ((await screen(tab)).buttons || []).find(covers);
    if (welcome) {
        await tapIn(welcome.rect, tab);
        await tab.waitForTimeout(1000);
    }
    const start = await screen(tab);
    if (!start.eye || !control(start, 'look')) return null;
    const first = yawOf(start.eye.forward);
    await tab.evaluate(() => Module._fixSharpness(Module.canvas.width / Module.canvas.clientWidth));
    // Holding the pixels may give the canvas a pixel more or less, which stalls a frame or two;
    // and the starting way is weighed last, after the others.
    await tab.waitForTimeout(500);
    const ways = [];
    for (let step = 1; step <= headings; ++step) {
        const turned = step * 360 / headings;
        if (!await face(tab, cdp, first + turned)) break;
        await tab.waitForTimeout(300);
        const before = processorTimes();
        const {length} = await frames(tab, weighed);
        const cost = spentSince(before) / length;
        const facing = yawOf((await screen(tab)).eye.forward) - first;
        ways.push({turned, cost, facing: facing - 360 * Math.round(facing / 360)});
    }
    const heaviest = ways.reduce((a, b) => (b.cost > a.cost ? b : a), {turned: 360, cost: -1});
    await face(tab, cdp, first + heaviest.turned);
    await tab.evaluate(() => Module._fixSharpness(0));
    console.log(`  ways weighed: ${ways.map(w => `${w.facing.toFixed(0)}° ${w.cost.toFixed(0)} ms`).join(', ')}`);
    return heaviest.turned % 360;
}

(async () => {
    const browser = await chromium.launch({executablePath: process.env.CHROMIUM || 'chromium', args: flags});
    try {
        // First visits, with nothing cached, each in a context of its own: what comes before the
        // title, and how soon it shows, in a browser that has drawn nothing yet and then in one
        // that has.
        for (let visit = 0; visit < visits; ++visit) {
            const {sent, zipped, title, start} = await firstVisit(browser);
            if (visit === 0) {
                console.log(`before the title: ${(sent / 1e6).toFixed(2)} MB as sent, ${(zipped / 1e6).toFixed(2)} MB gzipped`);
            }
            console.log(`title shown ${title} ms after the page was opened${visit ? ' again' : ''}: ` +
                `downloads done at ${start.downloaded} ms, the program ready at ${start.ready}, ` +
                `its first frame made from ${start['first frame']} to ${start['first frame drawn']} ` +
                `and then drawn (load ${load()})`);
        }

        console.log('scene        view       median ms  p95 ms  fps  missed  processor ms  memory MB  pixels drawn  load');
        for (const scene of scenes) {
            const visit = await browser.newContext(phone);
            const tab = await visit.newPage();
            const cdp = await visit.newCDPSession(tab);
            await cdp.send('Performance.enable');
            await tab.goto(`${address}?seed=1&scene=${scene}`);
            try {
                await until(tab, s => s.scene === scene, 90);
            } catch {
                console.log(`${scene.padEnd(12)} did not start`);
                await visit.close();
                continue;
            }
            await tab.waitForTimeout(settle);
            console.log(`${scene.padEnd(12)} ${'start'.padEnd(10)} ${await measure(tab, cdp)}`);
            const turned = await turnHeaviest(tab, cdp);
            if (turned !== null) {
                await tab.waitForTimeout(settle);
                console.log(`${scene.padEnd(12)} ${`+${turned}°`.padEnd(10)} ${await measure(tab, cdp)}`);
            }
            await visit.close();
        }
    } finally {
        await browser.close();
    }
})();
