// Plays the browser build from an empty save to the rival beaten, as a phone held sideways and by
// touch alone: the consent, the name typed on the phone's keyboard, the classroom walked by the stick
// and looked about by the pad, the starter chosen, the class sat through, the walk to the gate and
// the battle fought by tapping moves, the rewards. The page is reloaded in the classroom and again in
// the adventure, and must take up the save where it was each time. Screenshots of each step are kept
// in the folder named second.
'use strict';
const {describe, it, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {open, close, screen, until, middle, tap, shot, touches, fingers, control, turnTowards, turn: turnBy} = require('./phone.cjs');

const [site, shots, server] = process.argv.slice(2);
const name = 'Mira';
const starter = 'Krufak';
const turnedEnough = 12;  // degrees off the way ahead that the walk does not turn for
const aimedEnough = 2;  // degrees off the starter
const reachedCorner = 0.5;  // units
const stallSeconds = 3;  // without coming nearer, that make a stall
const mostStalls = 10;

let harness;
let page;
let cdp;

const has = (list, test) => (list || []).some(test);
const texts = shown => (shown.texts || []).join('\n');
const zone = (shown, wanted) => (shown.zones || []).find(z => z.name === wanted);
const level = ([x, , z]) => [x, z];
const across = ([ax, az], [bx, bz]) => Math.hypot(ax - bx, az - bz);

/// The save goes unremarked on the whole way: it is neither lost nor found changed.
function saysNothingOfTheSave(shown) {
    const notice = (shown.texts || []).find(text => /^Not saved|the save's files/.test(text));
    assert.equal(notice, undefined, `on ${shown.scene}`);
}

/// Turns the view by the look pad, while the stick's finger stays where it is.
const turn = (shown, wanted, stick) => turnBy(cdp, shown, wanted, stick);

/// How far it is along a way from the feet.
function along(way, feet) {
    let left = 0;
    for (const corner of way) [left, feet] = [left + across(feet, corner), corner];
    return left;
}

/// Walks into the zone of that name by the way that the game finds there, holding the stick towards
/// the next corner and turning the view with the look pad as the way bends. A walker held up on a
/// corner lifts the finger and steps aside, to either side in turn. Ends when the zone has fired and
/// gone.
async function walkInto(wanted, seconds = 180) {
    let shown = await until(`a way into ${wanted}`, s => control(s, 'stick') && zone(s, wanted)?.way.length > 0);
    const pad = middle(control(shown, 'stick').rect);
    const reach = Math.min(...control(shown, 'stick').rect.slice(2)) / 2;
    const push = angle => ({x: pad.x + reach * Math.sin(angle), y: pad.y - reach * Math.cos(angle)});
    let stick = {...pad};
    await touches(cdp, 'touchStart', [[pad.x, pad.y, fingers.stick]]);
    const end = Date.now() + seconds * 1000;
    let best = Infinity;
    let progress = Date.now();
    let stalls = 0;
    for (;;) {
        shown = await screen();
        const target = zone(shown, wanted);
        if (!target) break;
        if (Date.now() > end) throw new Error(`${wanted} is not reached within ${seconds} s: ${JSON.stringify(shown)}`);
        if (!control(shown, 'stick')) {  // taken over for a while: the finger waits
            await page.waitForTimeout(200);
            continue;
        }
        const feet = level(shown.player);
        const next = target.way.map(level).find(corner => across(corner, feet) > reachedCorner) || level(target.at);
        const left = along(target.way.map(level), feet);
        if (left < best - 0.3) [best, progress] = [left, Date.now()];
        const way = [next[0] - feet[0], 0, next[1] - feet[1]];
        const {right} = turnTowards(shown.eye.forward, way);
        const angle = right * Math.PI / 180;
        if (Date.now() - progress > stallSeconds * 1000) {
            if (++stalls > mostStalls) throw new Error(`stuck on the way into ${wanted}: ${JSON.stringify(shown)}`);
            const aside = push(angle + (stalls % 2 ? 1 : -1) * Math.PI / 2);
            await touches(cdp, 'touchEnd', []);
            await touches(cdp, 'touchStart', [[pad.x, pad.y, fingers.stick]]);
            await touches(cdp, 'touchMove', [[aside.x, aside.y, fingers.stick]]);
            await page.waitForTimeout(700);
            progress = Date.now();
            continue;
        }
        stick = push(angle);
        await touches(cdp, 'touchMove', [[stick.x, stick.y, fingers.stick]]);
        if (Math.abs(right) > turnedEnough && control(shown, 'look')) await turn(shown, {right, down: 0}, stick);
        else await page.waitForTimeout(50);
    }
    await touches(cdp, 'touchEnd', []);
    return shown;
}

/// Turns the view to the middle of a tagged thing in sight until `done` holds.
async function lookAt(wanted, done, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const shown = await screen();
        if (done(shown)) return shown;
        if (Date.now() > end) throw new Error(`${wanted} is not looked at within ${seconds} s: ${JSON.stringify(shown)}`);
        const seen = (shown.tagged || []).find(t => t.name === wanted);
        const off = seen && turnTowards(shown.eye.forward, seen.at.map((v, i) => v - shown.eye.at[i]));
        if (!control(shown, 'look')) await page.waitForTimeout(200);
        else if (!seen) await turn(shown, {right: 20, down: 0});  // looks about for it
        else if (Math.hypot(off.right, off.down) > aimedEnough) await turn(shown, off);
        else await page.waitForTimeout(200);
    }
}

describe('the web build, from the consent to the rival beaten by touch', () => {
    before(async () => {
        harness = await open(site, shots, server, saysNothingOfTheSave);
        page = harness.page;
        cdp = await harness.context.newCDPSession(page);
    });

    after(() => close(harness));

    it('takes the consent and a name typed on the keyboard', async () => {
        await page.goto(harness.address + '?seed=3');
        // The first touch also asks the browser for the full screen, and on a busy machine a tap
        // that comes with it was once seen not to take. A player taps again if the consent is
        // still there, and so does this; on a busier one the name field comes late instead.
        const named = s => (s.texts || []).includes('Type your name');
        const consent = s => (s.buttons || []).some(b => b.label === 'Yes, I agree');
        for (let taps = 0; taps < 2; ++taps) {
            if (named(await until('the consent or the name field', s => consent(s) || named(s), 60))) break;
            await tap('Yes, I agree');
            await until('name field', named, 15).catch(() => {});
        }
        await until('name field', named);
        await page.touchscreen.tap(915 / 2, 412 / 2);
        await page.waitForFunction(() => document.activeElement === document.getElementById('typing'));
        await page.keyboard.type(name);
        await until('typed name', s => (s.texts || []).includes(name), 10);
        await shot('journey-name');
        await tap("Let's go!");
        await until('classroom', s => s.scene === 'Tutorial', 90);
    });

    it('takes up the save after a reload in the classroom', async () => {
        await until('the greeting', s => texts(s).includes(`Hey ${name}!`), 90);
        await page.reload();
        // The consent and the name were kept: neither is asked for again on the way in.
        const asked = s => has(s.buttons, b => b.label === 'Yes, I agree') || (s.texts || []).includes('Type your name');
        const shown = await until('the classroom again', s => {
            assert.ok(!asked(s), `asked again: ${JSON.stringify(s)}`);
            return s.scene === 'Tutorial';
        }, 90);
        await until('the greeting again', s => texts(s).includes(`Hey ${name}!`), 90);
        await shot('journey-reloaded');
        assert.equal(shown.scene, 'Tutorial');
    });

    it('walks to the front of the class and chooses a starter by looking at it', async () => {
        // The way to the front opens once the hints are over.
        await until('the way to the front', s => {
            const front = zone(s, 'ClassFront');
            return front && front.way.length > 0 && across(level(front.way.at(-1)), level(front.at)) < 1;
        }, 120);
        await shot('journey-classroom');
        await walkInto('ClassFront');
        await shot('journey-front');
        await lookAt(starter, s => has(s.buttons, b => b.label === 'Choose'), 90);
        await shot('journey-starter');
        await tap('Choose');
        await until('the starter taken', s => !has(s.tagged, t => t.name === starter) && !has(s.buttons, b => b.label === 'Choose'));
    });

    it('sits through the class and leaves by the gate', async () => {
        await walkInto('OBJ2');
        await until('the dismissal', s => texts(s).includes('Leave the classroom'), 120);
        await shot('journey-dismissed');
        await walkInto('Gate');
        await shot('journey-gate');
    });

    it('fights the rival by tapping moves and wins', async () => {
        const lost = s => has(s.buttons, b => b.label === 'Give up');
        const won = s => (s.texts || []).includes('Tap anywhere to continue..');
        let shown = await until('the battle', s => has(s.buttons, b => b.label === 'Fight'), 120);
        await shot('journey-battle');
        const end = Date.now() + 300 * 1000;
        let shotMoves = false;
        while (!won(shown) && !lost(shown)) {
            assert.ok(Date.now() < end, `the battle is not over in 300 s: ${JSON.stringify(shown)}`);
            const fight = (shown.buttons || []).find(b => b.label === 'Fight');
            const move = (shown.buttons || []).find(b => b.path.endsWith('/Move1'));
            if (move && !shotMoves) {
                await shot('journey-moves');
                shotMoves = true;
            }
            const pressed = move || fight;
            if (pressed) await page.touchscreen.tap(middle(pressed.rect).x, middle(pressed.rect).y);
            await page.waitForTimeout(300);
            shown = await screen();
        }
        await shot('journey-won');
        assert.ok(!lost(shown), `the battle was lost: ${JSON.stringify(shown)}`);
    });

    it('shows the prizes, opens the adventure, and keeps both over a reload', async () => {
        const seen = new Set();
        const more = 'Tap anywhere to continue..';
        while ((await screen()).scene === 'Tutorial') {
            const shown = await until('a reward or the adventure', s => {
                for (const text of s.texts || []) seen.add(text);
                return s.scene !== 'Tutorial' || (s.texts || []).includes(more);
            }, 60);
            if (shown.scene !== 'Tutorial') break;
            await page.touchscreen.tap(915 / 2, 412 / 2);
            await until('the next reward', s => s.scene !== 'Tutorial' || !(s.texts || []).includes(more), 30);
        }
        for (const prize of ['New vandrel!', '+20 Gold', '+1 Gem', 'Adventure unlocked!'])
            assert.ok(seen.has(prize), `"${prize}" was never shown among ${JSON.stringify([...seen])}`);
        await until('the adventure', s => s.scene === 'One', 120);
        await until('the advert', s => has(s.buttons, b => b.label === 'Close' || b.label === 'Skip'), 120);
        await shot('journey-adventure');

        // The page keeps what was saved more than a second ago.
        await page.waitForTimeout(1500);
        await page.reload();
        const back = await until('the adventure again', s => {
            assert.ok(s.scene !== 'Tutorial' && !has(s.buttons, b => b.label === 'Yes, I agree'),
                `the finished tutorial was not kept: ${JSON.stringify(s)}`);
            return s.scene === 'One';
        }, 120);
        await shot('journey-adventure-reloaded');
        assert.equal(back.scene, 'One');
        // The prizes are counted at the top.
        await until('the gold and the gem won', s => ['20', '1'].every(count => (s.texts || []).includes(count)));
    });
});
