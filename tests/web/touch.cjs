// Plays the browser build as a phone held sideways, by touch alone: the consent, the name typed on
// the phone's keyboard, the first steps in the classroom, the phone turned upright and back; then a
// reload that must keep the save, and a second tab that must be refused; that the picture's
// sharpness follows the times at which the browser begins its frames; and that the player is told
// while the browser will not store the save. On each screen it sees, every button must be big
// enough for a finger and every text for an eye. Screenshots are kept in the folder named second.
'use strict';
const {describe, it, before, after} = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const {phone, open, close, screen, until, middle, tapIn, tap, shot, touches, covers} = require('./phone.cjs');

const [site, shots, server] = process.argv.slice(2);
const leastTarget = 44;  // CSS pixels
const leastText = 12;
// Sizes are measured to a hundredth of a CSS pixel, below which the rounding of floats lies.
const measured = size => Math.round(size * 100) / 100;
const settling = 1500;  // ms for a panel to grow to its size

let harness;
let address;
let context;
let page;

/// Every button on the screen, once it has settled, is big enough for a finger, and every text on
/// it for an eye.
async function checkSizes(tab = page) {
    await tab.waitForTimeout(settling);
    const shown = await screen(tab);
    assert.ok(shown.buttons.length > 0, 'there is no button to measure');
    assert.ok(shown.textSizes.length > 0, 'there is no text to measure');
    for (const button of shown.buttons) {
        const [, , width, height] = button.rect;
        assert.ok(measured(Math.min(width, height)) >= leastTarget,
            `on ${shown.scene}, "${button.label || button.path}" is ${width.toFixed(1)} by ${height.toFixed(1)} CSS pixels`);
    }
    for (const {text, size} of shown.textSizes) {
        assert.ok(measured(size) >= leastText, `on ${shown.scene}, "${text}" is set at ${size.toFixed(1)} CSS pixels`);
    }
    return shown;
}

/// Runs `work` on a tab of another visitor's, which shares nothing with the main tab but the
/// browser, and closes it afterwards. `script` runs in each of its pages before the page's own.
async function inAnotherVisit(work, script) {
    const visit = await harness.browser.newContext(phone);
    try {
        if (script) await visit.addInitScript(script);
        await work(await visit.newPage());
    } finally {
        await visit.close();
    }
}

/// What the page has asked the browser for, and how the sound stands.
const asked = () => page.evaluate(() => ({
    calls: window.askedOfBrowser,
    sound: Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state,
}));

/// Makes the browser's storage refuse what the page stores, while `window.refusing` says how: by
/// aborting the transaction once an entry has been put, as a browser out of room does when it
/// would commit, or by throwing, as a store does that will not take an entry.
function refuseStoring() {
    window.refusing = 'abort';
    const put = IDBObjectStore.prototype.put;
    const aborted = new WeakSet();
    IDBObjectStore.prototype.put = function (...args) {
        if (window.refusing === 'throw') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        const request = put.apply(this, args);
        const transaction = this.transaction;
        if (window.refusing === 'abort') {
            request.addEventListener('success', () => {
                if (!aborted.has(transaction)) transaction.abort();
                aborted.add(transaction);
            });
        }
        return request;
    };
}

/// The names of the files and folders that the browser's storage holds for the save folder.
const stored = (tab, folder) => tab.evaluate(name => new Promise((resolve, reject) => {
    const opening = indexedDB.open(name);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
        try {
            const listing = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
            listing.onerror = () => reject(listing.error);
            listing.onsuccess = () => resolve(listing.result);
        } catch (error) {
            reject(error);
        }
    };
}), folder);

/// Notes the page's requests for lasting storage, the full screen and a locked orientation, and
/// passes them on. Holds sound to a phone's rule, which Chromium under Playwright does not keep: it
/// starts suspended, and starts playing only once a touch has ended on the page.
function spyOnRequests() {
    const Sound = window.AudioContext;
    window.AudioContext = class extends Sound {
        constructor(...args) {
            super(...args);
            super.suspend();
        }
        resume() {
            return navigator.userActivation.hasBeenActive ? super.resume() : Promise.reject(new Error('no touch yet'));
        }
    };
    window.askedOfBrowser = [];
    const spy = (owner, name, what) => {
        const real = owner[name];
        owner[name] = function (...args) {
            window.askedOfBrowser.push(what(...args));
            return real ? real.apply(this, args) : Promise.reject(new Error('not offered'));
        };
    };
    spy(Element.prototype, 'requestFullscreen', () => 'fullscreen');
    spy(ScreenOrientation.prototype, 'lock', orientation => orientation);
    spy(StorageManager.prototype, 'persist', () => 'lasting storage');
}

describe('the web build, by touch', () => {
    before(async () => {
        harness = await open(site, shots, server);
        ({address, context, page} = harness);
        await context.addInitScript(spyOnRequests);
    });

    after(() => close(harness));

    it('shows the title', async () => {
        const opened = Date.now();
        await page.goto(address + '?seed=3');
        await until('title', s => (s.buttons || []).some(b => b.label === 'Yes, I agree'));
        // How quick that is belongs to the bench; here it is only told.
        console.log(`# the title came ${Date.now() - opened} ms after the page was opened`);
        await checkSizes();
        await shot('title');
        // The sound opens a little after the title, and waits there for a touch.
        await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, null, {timeout: 30000});
        assert.deepEqual(await asked(), {calls: [], sound: 'suspended'});
    });

    it('takes the consent and a name typed on the keyboard', async () => {
        await tap('Yes, I agree');
        // The first touch starts the sound and asks for lasting storage and the full screen, then
        // for the landscape.
        await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, {timeout: 5000});
        await page.waitForFunction(() => window.askedOfBrowser.length >= 3, null, {timeout: 5000});
        assert.deepEqual((await asked()).calls, ['lasting storage', 'fullscreen', 'landscape']);
        await until('name field', s => (s.texts || []).includes('Type your name'));
        await checkSizes();
        // The field is tapped, as a player would, and the phone's keyboard puts the name into the
        // page's own field as an on-screen keyboard does: as text, with no key pressed.
        await page.touchscreen.tap(915 / 2, 412 / 2);
        await page.waitForFunction(() => document.activeElement === document.getElementById('typing'));
        await page.keyboard.insertText('Mira');
        await until('typed name', s => (s.texts || []).includes('Mira'), 10);
        await shot('name');
        await tap("Let's go!");
        await until('classroom', s => s.scene === 'Tutorial');
    });

    it('walks and looks with two fingers at once in the classroom', async () => {
        await until('stick', s => (s.controls || []).some(c => c.kind === 'stick'), 90);
        await checkSizes();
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

    it('asks for the phone to be turned while it is held upright, and waits', async () => {
        const turn = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
        const time = async () => (await screen()).time;
        await page.setViewportSize({width: 412, height: 915});
        await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, {timeout: 5000});
        assert.equal(await turn(), 'flex');
        const held = await time();
        await page.waitForTimeout(1000);
        assert.equal(await time(), held, 'the game went on while the phone was upright');
        await shot('upright');

        await page.setViewportSize(phone.viewport);
        await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, {timeout: 5000});
        assert.equal(await turn(), 'none');
        await page.waitForTimeout(1000);
        assert.ok(await time() > held + 0.5, 'the game did not go on once the phone was turned');
    });

    it('makes every button and text big enough on the menu, the island and its panels', () => inAnotherVisit(async tab => {
        await tab.goto(`${address}?seed=3&scene=Menu&save=/menu`);
        await until('menu', s => s.scene === 'Menu', 90, tab);
        await checkSizes(tab);
        await shot('menu', tab);

        await tab.goto(`${address}?seed=3&scene=Outside&save=/island`);
        // The welcome covers the island until it is tapped away.
        const welcome = await until('welcome', s => s.scene === 'Outside' && (s.buttons || []).some(covers), 90, tab);
        await tapIn(welcome.buttons.find(covers).rect, tab);
        for (const panel of ['Party', 'Bag', 'Store', 'Pause']) {
            await tap(panel, tab);
            const shown = await checkSizes(tab);
            await shot(`island-${panel.toLowerCase()}`, tab);
            // A panel closes by its own button, or by the one that opened it.
            const close = shown.buttons.find(b => /Close|Back|Resume/.test(b.label + b.path)) ||
                shown.buttons.find(b => b.label === panel);
            await tapIn(close.rect, tab);
        }
    }));

    it("draws as finely as the browser's own frame times allow, whatever the game itself sees", () => inAnotherVisit(async tab => {
        // The page tells of each frame beginning this long after the last.
        const frameEvery = ms => tab.evaluate(step => {
            let began = Module.frameBegan();
            Module.frameBegan = () => (began += step);
        }, ms);
        const width = () => tab.evaluate(() => Module.canvas.width);
        await tab.goto(`${address}?seed=3&scene=Menu&save=/sharpness`);
        await until('menu', s => s.scene === 'Menu', 90, tab);
        await tab.waitForTimeout(settling);
        // Frames on time by the browser's clock keep the picture, however late the game's own turns
        // come beside the other tab's game.
        await frameEvery(1000 / 60);
        const kept = await width();
        for (let look = 0; look < 30; ++look) {
            await tab.waitForTimeout(100);
            assert.ok(await width() >= kept, 'the picture went coarser while its frames were on time');
        }
        // Frames two refreshes late make it coarser, down to a pixel for each of the page's.
        await frameEvery(40);
        await tab.waitForFunction(() => Module.canvas.width <= innerWidth, null, {timeout: 10000});
    }));

    it('tells the player for as long as the browser will not store the save, and stores it after', () => inAnotherVisit(async tab => {
        const notice = shown => (shown.texts || []).find(text => text.startsWith('Not saved: '));
        await tab.goto(`${address}?seed=3&scene=Outside&save=/refused`);
        // A copy that the browser aborts is never answered, and is given up after a while; the
        // island loads meanwhile, which may take as long as in the other visits.
        let shown = await until('no answer', s => /did not take it/.test(notice(s)), 120, tab);
        await shot('not-stored', tab);
        assert.match(notice(shown), /^Not saved: the browser did not take it in 10 s\. Play on/);
        await tab.evaluate(() => { window.refusing = 'throw'; });
        shown = await until('a refusal', s => /will not store/.test(notice(s)), 90, tab);
        assert.match(notice(shown), /the browser will not store it \(QuotaExceededError\)/);
        assert.deepEqual(await stored(tab, '/refused'), []);
        // Once the browser takes it again, the notice goes, and the save is stored.
        await tab.evaluate(() => { window.refusing = 'no'; });
        await until('the notice gone', s => s.scene === 'Outside' && !notice(s), 90, tab);
        assert.ok((await stored(tab, '/refused')).includes('/refused/save.db'));
    }, refuseStoring));

    it('does not begin a game over a save that the browser will not give', () => inAnotherVisit(async tab => {
        await tab.goto(`${address}?seed=3`);
        await tab.waitForFunction(() => !document.getElementById('fault').hidden, null, {timeout: 60000});
        await tab.screenshot({path: path.join(shots, 'save-unreadable.png')});
        assert.match(await tab.textContent('#fault'), /could not read its save .*\(SecurityError\)\. Nothing has been changed/);
        await tab.waitForTimeout(2000);
        assert.equal(await tab.evaluate(() => Boolean(Module.calledRun)), false, 'the game began');
    }, () => {
        indexedDB.open = () => { throw new DOMException('Storage is barred.', 'SecurityError'); };
    }));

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
