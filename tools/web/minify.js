// Shrinks the linked hexfit.js in place with Debian's terser (node-terser): dead code goes and local names get
// short. Top-level names and properties stay as they are, so the page, the pre-js files and the runtime
// still find Module, FS and the exported functions by name.
//
//   node tools/web/minify.js FILE.js       (NODE_PATH=/usr/share/nodejs)
'use strict';
const fs = require('fs');
const { minify } = require('terser');

(async () => {
  const file = process.argv[2];
  if (!file) {
    console.error('usage: minify.js FILE.js');
    process.exit(2);
  }
  const source = fs.readFileSync(file, 'utf8');
  const result = await minify(source, { compress: true, mangle: true, ecma: 2017 });
  if (!result.code) throw new Error('terser returned nothing');
  fs.writeFileSync(file, result.code);
  console.log(`web: ${file} ${source.length} -> ${result.code.length} bytes`);
})().catch((err) => {
  console.error(`web: cannot minify ${process.argv[2]}: ${err.message || err}`);
  process.exit(1);
});
