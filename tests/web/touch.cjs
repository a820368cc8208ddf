// Plays the browser build as a phone held sideways, by touch alone: the consent, the name typed on
// the phone's keyboard, the first steps in the classroom; then a reload that must keep the save,
// and a second tab that must be refused. Screenshots are kept in the folder named second.
'use strict';
const {describe, it, before, after} = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const {open, close, screen, until, middle, tap, shot, touches} = require('./phone.cjs');

const [site, shots, server] = process.argv.slice(2);
const leastTarget = 44;  // CSS pixels
const settling = 1500;  // ms for a panel to grow to its size

let harness;
let address;
let context;
let page;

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

describe('the web build, by touch', () => {
    before(async () => {
        harness = await open(site, shots, server);
        ({address, context, page} = harness);
    });

    after(() => close(harness));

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
