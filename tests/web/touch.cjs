// Plays the browser build as a phone held sideways, by touch alone: the consent, the name typed on
// the phone's keyboard, the first steps in the classroom; then a reload that must keep the save,
// and a second tab that must be refused. Screenshots are kept in the folder named second.
'use strict';
const {describe, it, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {spawn} = require('node:child_process');
const path = require('node:path');
const {chromium} = require('playwright-core');

const [site, shots, server] = process.argv.slice(2);
const phone = {
    viewport: {width: 915, height: 412},
    deviceScaleFactor: 2.625,
    hasTouch: true,
    isMobile: true,
};
const leastTarget = 44;  // CSS pixels
const settling = 1500;  // ms for a panel to grow to its size

let serving;
let address;
let browser;
let context;
let page;

function serve() {
    return new Promise((resolve, reject) => {
        serving = spawn(process.execPath, [server, site, '0', '127.0.0.1'], {stdio: ['ignore', 'pipe', 'inherit']});
        serving.stdout.on('data', data => {
            const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
            if (found) resolve(found[0]);
        });
        serving.on('exit', code => reject(new Error(`the server stopped (${code})`)));
    });
}

/// What the game shows, in CSS pixels.
async function screen(tab = page) {
    return tab.evaluate(() => {
        if (!window.Module || !Module.calledRun) return {scene: null};
        const shown = JSON.parse(UTF8ToString(Module._describeScreen()));
        const canvas = document.getElementById('canvas');
        const scale = canvas.clientWidth / canvas.width;
        const css = ([x, y, w, h]) => [x * scale, y * scale, w * scale, h * scale];
        for (const list of [shown.buttons || [], shown.controls || []]) {
            for (const entry of list) entry.rect = css(entry.rect);
        }
        return shown;
    });
}

async function until(what, test, seconds = 60, tab = page) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const shown = await screen(tab);
        if (test(shown)) return shown;
        if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s: ${JSON.stringify(shown)}`);
        await tab.waitForTimeout(100);
    }
}

const middle = ([x, y, w, h]) => ({x: x + w / 2, y: y + h / 2});

async function tap(label) {
    const shown = await until(`button "${label}"`, s => (s.buttons || []).some(b => b.label === label));
    const button = shown.buttons.find(b => b.label === label);
    const {x, y} = middle(button.rect);
    await page.touchscreen.tap(x, y);
}

/// Every button on the screen, once it has settled, is big enough for a finger.
async function checkTargets() {
    await page.waitForTimeout(settling);
    const shown = await screen();
    assert.ok(shown.buttons.length > 0, 'there is no button to measure');
    for (const button of shown.buttons) {
        const [, , width, height] = button.rect;
        assert.ok(Math.min(width, height) >= leastTarget,
            `"${button.label}" is ${width.toFixed(1)} by ${height.toFixed(1)} CSS pixels`);
    }
}

async function shot(name) {
    await page.screenshot({path: path.join(shots, name + '.png')});
}

/// Two fingers at once, through the browser's own touch events.
async function touches(cdp, type, points) {
    await cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map(([x, y], id) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1})),
    });
}

describe('the web build, by touch', () => {
    before(async () => {
        address = await serve();
        browser = await chromium.launch({
            executablePath: process.env.CHROMIUM,
            args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'],
        });
        context = await browser.newContext(phone);
        page = await context.newPage();
        page.on('console', message => {
            if (message.type() === 'error') console.log('page:', message.text());
        });
    });

    after(async () => {
        await browser?.close();
        serving?.kill();
    });

    it('shows the title', async () => {
        const opened = Date.now();
        await page.goto(address + '?seed=3');
        await until('title', s => (s.buttons || []).some(b => b.label === 'Yes, I agree'));
        // How quick that is belongs to the bench; here it is only told.
        console.log(`# the title came ${Date.now() - opened} ms after the page was opened`);
        await checkTargets();
        await shot('title');
    });

    it('takes the consent and a name typed on the keyboard', async () => {
        await tap('Yes, I agree');
        await until('name field', s => (s.texts || []).includes('Type your name'));
        await checkTargets();
        // The field is tapped, as a player would, and the keyboard types into the page's own field.
        await page.touchscreen.tap(915 / 2, 412 / 2);
        await page.waitForFunction(() => document.activeElement === document.getElementById('typing'));
        await page.keyboard.type('Mira');
        await until('typed name', s => (s.texts || []).includes('Mira'), 10);
        await shot('name');
        await tap("Let's go!");
        await until('classroom', s => s.scene === 'Tutorial');
    });

    it('walks and looks with two fingers at once in the classroom', async () => {
        await until('stick', s => (s.controls || []).some(c => c.kind === 'stick'), 90);
        await checkTargets();
        const ready = await screen();
        await shot('classroom');
        const stick = middle(ready.controls.find(c => c.kind === 'stick').rect);
        const look = middle(ready.controls.find(c => c.kind === 'look').rect);
        const before = ready.player;
        const cdp = await context.newCDPSession(page);
        await touches(cdp, 'touchStart', [[stick.x, stick.y], [look.x, look.y]]);
        for (let step = 1; step <= 20; ++step) {
            await touches(cdp, 'touchMove', [[stick.x, stick.y - 2 * step], [look.x + 3 * step, look.y]]);
            await page.waitForTimeout(50);
        }
        await page.waitForTimeout(1000);
        await touches(cdp, 'touchEnd', []);
        const moved = await screen();
        await shot('walked');
        const distance = Math.hypot(moved.player[0] - before[0], moved.player[2] - before[2]);
        assert.ok(distance > 0.5, `the player went ${distance.toFixed(2)} units`);
    });

    it('keeps the save over a reload', async () => {
        await page.waitForTimeout(1500);  // what was written in the last moment is kept by then
        await page.reload();
        const shown = await until('a game', s => s.scene !== null && s.scene !== 'Boot', 90);
        await shot('reloaded');
        assert.notEqual(shown.scene, 'Boot');
    });

    it('refuses a second tab on the same save', async () => {
        const second = await context.newPage();
        await second.goto(address);
        await second.waitForFunction(() => !document.getElementById('fault').hidden, null, {timeout: 60000});
        const message = await second.textContent('#fault');
        await second.screenshot({path: path.join(shots, 'second-tab.png')});
        assert.match(message, /another tab/);
        await second.close();
    });
});
