// Node 20 has no navigator, of which SDL asks the languages that the browser's user prefers.
globalThis.navigator ??= {languages: []};
