// What the browser tests share: the site served on this machine, Chromium as a phone held sideways,
// and reading and touching what the game shows. `open` sets the tab that the rest act on unless
// they are given another.
'use strict';
const {spawn} = require('node:child_process');
const path = require('node:path');
const {chromium} = require('playwright-core');

const phone = {
    viewport: {width: 915, height: 412},
    deviceScaleFactor: 2.625,
    hasTouch: true,
    isMobile: true,
};
/// WebGL 2 without a GPU, and no background work of the browser's own to disturb what is measured.
const chromiumFlags = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

const shared = {shots: null, page: null, watch: null};
const answering = 60;  // seconds


function serve(site, server) {
    return new Promise((resolve, reject) => {
        const serving = spawn(process.execPath, [server, site, '0', '127.0.0.1'], {stdio: ['ignore', 'pipe', 'inherit']});
        serving.stdout.on('data', data => {
            const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
            if (found) resolve({serving, address: found[0]});
        });
        serving.on('exit', code => reject(new Error(`the server stopped (${code})`)));
    });
}

/// Serves the site and opens a tab on a phone. `watch` is shown every screen that is read, and may
/// fail the test on any of them. What `close` is given ends it all.
async function open(site, shots, server, watch = () => {}) {
    const {serving, address} = await serve(site, server);
    const browser = await chromium.launch({
        executablePath: process.env.CHROMIUM,
        args: chromiumFlags,
    });
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    page.on('console', message => {
        if (message.type() === 'error') console.log('page:', message.text());
    });
    Object.assign(shared, {shots, page, watch});
    return {serving, address, browser, context, page};
}

async function close(opened) {
    await opened?.browser?.close();
    opened?.serving?.kill();
}

/// What the game shows, with the rectangles and the sizes of texts in CSS pixels. A page that does
/// not answer for so long is stuck, and fails the test.
async function screen(tab = shared.page) {
    let late;
    const stuck = new Promise((_, reject) => {
        late = setTimeout(() => reject(new Error(`the page has not answered for ${answering} s`)), answering * 1000);
    });
    const shown = await Promise.race([stuck, describe(tab)]).finally(() => clearTimeout(late));
    shared.watch(shown);
    return shown;
}

function describe(tab) {
    return tab.evaluate(() => {
        if (!window.Module || !Module.calledRun) return {scene: null};
        const shown = JSON.parse(UTF8ToString(Module._describeScreen()));
        const canvas = document.getElementById('canvas');
        const scale = canvas.clientWidth / canvas.width;
        const css = ([x, y, w, h]) => [x * scale, y * scale, w * scale, h * scale];
        for (const list of [shown.buttons || [], shown.controls || []]) {
            for (const entry of list) entry.rect = css(entry.rect);
        }
        for (const text of shown.textSizes || []) text.size *= scale;
        return shown;
    });
}

async function until(what, test, seconds = 60, tab = shared.page) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const shown = await screen(tab);
        if (test(shown)) return shown;
        if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s: ${JSON.stringify(shown)}`);
        await tab.waitForTimeout(100);
    }
}

const middle = ([x, y, w, h]) => ({x: x + w / 2, y: y + h / 2});

/// Taps the middle of a rectangle.
async function tapIn(rect, tab = shared.page) {
    const {x, y} = middle(rect);
    await tab.touchscreen.tap(x, y);
}

async function tap(label, tab = shared.page) {
    const shown = await until(`button "${label}"`, s => (s.buttons || []).some(b => b.label === label), 60, tab);
    await tapIn(shown.buttons.find(b => b.label === label).rect, tab);
}

async function shot(name, tab = shared.page) {
    await tab.screenshot({path: path.join(shared.shots, name + '.png')});
}

/// Any number of fingers at once, through the browser's own touch events: each point is [x, y],
/// and a finger that must keep its identity while others come and go gives it third.
async function touches(cdp, type, points) {
    await cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map(([x, y, id], place) => ({x, y, id: id ?? place, radiusX: 4, radiusY: 4, force: 1})),
    });
}

module.exports = {phone, chromiumFlags, open, close, screen, until, middle, tapIn, tap, shot, touches};
