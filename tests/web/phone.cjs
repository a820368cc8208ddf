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

const shared = {shots: null, page: null, watch: () => {}};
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

/// A button over the whole screen, such as a welcome, which a tap anywhere takes away.
const covers = button => button.rect[2] >= phone.viewport.width && button.rect[3] >= phone.viewport.height - 1;

/// The fingers that keep their identities: one on the stick, one on the look pad.
const fingers = {stick: 0, look: 1};

const control = (shown, kind) => (shown.controls || []).find(c => c.kind === kind);
const degrees = radians => radians * 180 / Math.PI;

/// How far the eye must turn, right and down, to look from `forward` along `way`.
function turnTowards(forward, way) {
    const yaw = ([x, , z]) => Math.atan2(x, z);
    const pitch = ([x, y, z]) => -Math.atan2(y, Math.hypot(x, z));
    let right = degrees(yaw(way) - yaw(forward));
    right -= 360 * Math.round(right / 360);
    return {right, down: degrees(pitch(way) - pitch(forward))};
}

/// The look pad's fingers turn the view by a number of degrees for each CSS pixel, which the first
/// swipes measure.
const look = {degreesPerPixel: 0.3};

/// One swipe on the look pad, while the stick's finger, if any, stays where it is.
async function swipe(cdp, shown, {right, down}, stick, tab) {
    const pad = middle(control(shown, 'look').rect);
    const most = 120;
    const dx = Math.max(-most, Math.min(most, right / look.degreesPerPixel));
    const dy = Math.max(-most, Math.min(most, down / look.degreesPerPixel));
    const held = stick ? [[stick.x, stick.y, fingers.stick]] : [];
    const at = step => [pad.x + dx * step / 4, pad.y + dy * step / 4, fingers.look];
    await touches(cdp, 'touchStart', [...held, at(0)]);
    for (let step = 1; step <= 4; ++step) {
        await touches(cdp, 'touchMove', [...held, at(step)]);
        await tab.waitForTimeout(30);
    }
    await touches(cdp, 'touchEnd', held);
    return Math.hypot(dx, dy);
}

/// Turns the view by a swipe on the look pad, and learns from how far it turned.
async function turn(cdp, shown, wanted, stick = null, tab = shared.page) {
    const moved = await swipe(cdp, shown, wanted, stick, tab);
    const after = await screen(tab);
    if (!after.eye || moved < 20) return after;
    const done = turnTowards(shown.eye.forward, after.eye.forward);
    const turned = Math.hypot(done.right, done.down);
    if (turned > 1) look.degreesPerPixel = Math.max(0.02, Math.min(2, turned / moved));
    return after;
}

module.exports = {
    phone, chromiumFlags, open, close, screen, until, middle, tapIn, tap, shot, touches, covers, fingers,
    control, turnTowards, turn,
};
