// The script of the page that wgstool view writes. It reads the data elements that wgstool put
// into the page (one JSON and one base64 float32 element per network, then the findings of
// wgstool check), builds a three.js scene of them and wires up the side panel. THREE and
// THREE.OrbitControls come from the two scripts before this one.
'use strict';
(function () {
  // ---- data ---------------------------------------------------------------------------------
  function decodepoints(text) {
    const binary = atob(text.trim());
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return new Float32Array(bytes.buffer);
  }
  const metas = document.querySelectorAll('script.gl-network');
  const buffers = document.querySelectorAll('script.gl-points');
  const nets = Array.from(metas, (m, i) => {
    const net = JSON.parse(m.textContent);
    net.xyz = decodepoints(buffers[i].textContent);
    return net;
  });
  // Cp of a PANAIR run (wgstool view --results): per network, every solution's values in turn.
  const resultselement = document.getElementById('gl-results');
  const results = resultselement ? JSON.parse(resultselement.textContent) : null;
  for (const e of document.querySelectorAll('script.gl-cp')) nets[Number(e.dataset.network) - 1].cp = decodepoints(e.textContent);
  const check = JSON.parse(document.getElementById('gl-check').textContent);  // wgstool check --json
  const collapsedpanels = JSON.parse(document.getElementById('gl-panels').textContent);
  const totalpoints = nets.reduce((sum, n) => sum + n.lines * n.points, 0);
  const finite = (xyz, i) => isFinite(xyz[3 * i]) && isFinite(xyz[3 * i + 1]) && isFinite(xyz[3 * i + 2]);

  // ---- scene --------------------------------------------------------------------------------
  const holder = document.getElementById('view');
  const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setClearColor(0xe8eaed);
  holder.appendChild(renderer.domElement);
  const scene = new THREE.Scene();
  const camera = new THREE.PerspectiveCamera(30, 1, 1, 1000);
  camera.up.set(0, 0, 1);  // the files' z is up
  const light = new THREE.DirectionalLight(0xffffff, 0.55);
  camera.add(light);  // a headlight, from above the viewer's shoulder
  light.position.set(0.3, 0.5, 1);
  scene.add(camera, new THREE.AmbientLight(0xffffff, 0.4));
  const controls = new THREE.OrbitControls(camera, renderer.domElement);
  controls.screenSpacePanning = true;
  // One render at the next animation frame, however many changes ask for it. `frames` counts
  // the renders done, so that a script can wait for the one after a change (`drawn()` below).
  let pending = false;
  let frames = 0;
  function render() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => { pending = false; renderer.render(scene, camera); frames++; });
  }
  // Resolves once every change made before the call is on the screen: it waits a frame, so that
  // the layout of that frame (and a resize it brings) has run, then another, by which the frame
  // holding the last render has been painted, and starts again while a render is still pending.
  function drawn() {
    return new Promise(resolve => {
      const settle = () => requestAnimationFrame(() => requestAnimationFrame(() => (pending ? settle() : resolve(frames))));
      settle();
    });
  }
  controls.addEventListener('change', render);
  // While the view is turned, large networks are drawn coarse; once it rests, whole.
  const detail = full => () => {
    scene.traverse(o => { if (o.userData.coarse) o.geometry = full ? o.userData.full : o.userData.coarse; });
    render();
  };
  controls.addEventListener('start', detail(false));
  controls.addEventListener('end', detail(true));

  const modelbox = new THREE.Box3();
  for (const n of nets) {
    if (n.box) modelbox.union(new THREE.Box3(new THREE.Vector3(...n.box.slice(0, 3)), new THREE.Vector3(...n.box.slice(3))));
  }
  const modelsize = modelbox.isEmpty() ? 1 : Math.max(modelbox.getSize(new THREE.Vector3()).length(), 1e-30);
  const imagemeshes = [];  // every copy of a network's panels, for picking
  const shown = { images: true, grid: true, normals: false, findings: true };

  function matrixof(m) {
    return new THREE.Matrix4().set(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], 0, 0, 0, 1);
  }
  // The panels between the given lines and between the given points of each (all of them, or
  // every few for a coarse copy), those whose corners are all finite, as triangles a b c and
  // a c d: taken so that the face looks outward, the step to the next line crossed with the
  // step to the next point.
  function panelindex(n, ls, ps) {
    const index = [];
    const at = (l, p) => l * n.points + p;
    for (let i = 0; i + 1 < ls.length; i++) {
      for (let k = 0; k + 1 < ps.length; k++) {
        const a = at(ls[i], ps[k]), b = at(ls[i + 1], ps[k]), c = at(ls[i + 1], ps[k + 1]), d = at(ls[i], ps[k + 1]);
        if (![a, b, c, d].every(j => finite(n.xyz, j))) continue;
        index.push(a, b, c, a, c, d);
      }
    }
    return index;
  }
  // Every line and column of the grid, or of a very fine one every few, always with the first
  // and the last: more than a few hundred each way cannot be told apart on a screen.
  function thinned(count, most) {
    if (count === 0) return [];
    const step = Math.max(1, Math.ceil((count - 1) / (most - 1)));
    const picked = [];
    for (let i = 0; i < count; i += step) picked.push(i);
    if (picked[picked.length - 1] !== count - 1) picked.push(count - 1);
    return picked;
  }
  // The grid lines: at most `most` lines and columns, each drawn through every point, or for a
  // coarse copy through the same every few points as its panels.
  function gridindex(n, most, coarse) {
    const index = [];
    const at = (l, p) => l * n.points + p;
    const segment = (a, b) => { if (finite(n.xyz, a) && finite(n.xyz, b)) index.push(a, b); };
    const ls = thinned(n.lines, most), ps = thinned(n.points, most);
    const along = coarse ? ps : thinned(n.points, Infinity), across = coarse ? ls : thinned(n.lines, Infinity);
    for (const l of ls) for (let k = 0; k + 1 < along.length; k++) segment(at(l, along[k]), at(l, along[k + 1]));
    for (const p of ps) for (let k = 0; k + 1 < across.length; k++) segment(at(across[k], p), at(across[k + 1], p));
    return index;
  }
  // Arrows along the outward normal at panel centres, every few panels on a fine grid.
  function normalarrows(n, step) {
    const v = [];
    const q = (l, p) => new THREE.Vector3().fromArray(n.xyz, 3 * (l * n.points + p));
    for (let l = 0; l + 1 < n.lines; l += step) {
      for (let p = 0; p + 1 < n.points; p += step) {
        const a = q(l, p), b = q(l + 1, p), c = q(l + 1, p + 1), d = q(l, p + 1);
        const normal = new THREE.Vector3().subVectors(c, a).cross(new THREE.Vector3().subVectors(d, b));
        const size = Math.max(c.distanceTo(a), d.distanceTo(b));
        if (!(normal.length() > 0) || !isFinite(size)) continue;
        normal.normalize().multiplyScalar(0.5 * size);
        const centre = a.add(b).add(c).add(d).multiplyScalar(0.25);
        const tip = centre.clone().add(normal);
        const side = new THREE.Vector3().subVectors(c, b).normalize().multiplyScalar(0.1 * size);
        const back = tip.clone().addScaledVector(normal, -0.25);
        v.push(centre, tip, tip, back.clone().add(side), tip, back.sub(side));
      }
    }
    return new THREE.BufferGeometry().setFromPoints(v);
  }

  const sphereof = box => box.getBoundingSphere(new THREE.Sphere());
  const coarselimit = 250000;
  const normalstep = Math.max(1, Math.ceil(Math.sqrt(totalpoints / 20000)));
  nets.forEach((n, i) => {
    const colour = new THREE.Color(n.colour);
    const positions = new THREE.BufferAttribute(n.xyz, 3);
    const box = n.box3 = n.box ? new THREE.Box3(new THREE.Vector3(...n.box.slice(0, 3)), new THREE.Vector3(...n.box.slice(3))) : new THREE.Box3();
    const sphere = n.box ? sphereof(box) : new THREE.Sphere();
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', positions);
    geometry.setIndex(panelindex(n, thinned(n.lines, Infinity), thinned(n.points, Infinity)));
    geometry.computeVertexNormals();
    geometry.boundingSphere = sphere;
    const lines = new THREE.BufferGeometry();
    lines.setAttribute('position', positions);
    lines.setIndex(gridindex(n, 300, false));
    lines.boundingSphere = sphere;
    // A large network is drawn with every few of its panels and lines while the view moves.
    let coarse = geometry;
    let coarselines = lines;
    if (n.lines * n.points > coarselimit) {
      coarselines = new THREE.BufferGeometry();
      coarselines.setAttribute('position', positions);
      coarselines.setIndex(gridindex(n, 200, true));
      coarselines.boundingSphere = sphere;
      coarse = new THREE.BufferGeometry();
      coarse.setAttribute('position', positions);
      coarse.setAttribute('normal', geometry.attributes.normal);
      coarse.setIndex(panelindex(n, thinned(n.lines, 200), thinned(n.points, 200)));
      coarse.boundingSphere = sphere;
    }
    const arrows = normalarrows(n, normalstep);
    n.group = new THREE.Group();
    n.panels = geometry.index.count / 6;
    const copies = [{ name: n.name, matrix: null }].concat(n.images);
    // With a run's pressures the vertex colours show Cp (on the images too); a network the run
    // has no pressures for is grey.
    if (n.cp) geometry.setAttribute('color', new THREE.BufferAttribute(new Float32Array(3 * n.lines * n.points), 3));
    copies.forEach((copy, k) => {
      const shade = results ? new THREE.Color(n.cp ? 0xffffff : 0xb0b0b0)
        : k === 0 ? colour : colour.clone().lerp(new THREE.Color(0xffffff), 0.55);
      const part = new THREE.Group();
      const mesh = new THREE.Mesh(geometry, new THREE.MeshLambertMaterial({
        color: shade, vertexColors: !!n.cp, side: THREE.DoubleSide, polygonOffset: true,
        // Pushed back a little, so that the grid lines on it win the depth test; an image further
        // still, so that where a model already reaches across its plane (check says so) the
        // network itself shows rather than a flicker of the two.
        polygonOffsetFactor: k === 0 ? 1 : 2, polygonOffsetUnits: k === 0 ? 1 : 8 }));
      mesh.userData = { network: i, image: k === 0 ? null : copy.name, full: geometry, coarse };
      const grid = new THREE.LineSegments(lines, new THREE.LineBasicMaterial({ color: shade.clone().multiplyScalar(0.55) }));
      grid.name = 'grid';
      grid.userData = { full: lines, coarse: coarselines };
      const normals = new THREE.LineSegments(arrows, new THREE.LineBasicMaterial({ color: 0x202020 }));
      normals.name = 'normals';
      part.add(mesh, grid, normals);
      if (copy.matrix) {
        part.matrixAutoUpdate = false;
        part.matrix.copy(matrixof(copy.matrix));
        part.name = 'image';
      }
      imagemeshes.push(mesh);
      n.group.add(part);
    });
    // A network of one line or one point per line has no panels; its points show it.
    if (n.panels === 0) {
      const dots = new THREE.Points(lines, new THREE.PointsMaterial({ color: colour, size: 5, sizeAttenuation: false }));
      n.group.add(dots);
    }
    scene.add(n.group);
  });
  function applytoggles() {
    for (const n of nets) {
      n.group.traverse(o => {
        if (o.name === 'image') o.visible = shown.images;
        if (o.name === 'grid') o.visible = shown.grid;
        if (o.name === 'normals') o.visible = shown.normals;
      });
    }
    findinggroup.visible = shown.findings;
    render();
  }

  // ---- pressures ----------------------------------------------------------------------------
  // Low Cp (suction) blue, through cyan, green and yellow, to high Cp red.
  const cpstops = [[0, 0, 1], [0, 1, 1], [0, 1, 0], [1, 1, 0], [1, 0, 0]];
  function cpcolour(t) {
    const x = Math.min(Math.max(t, 0), 1) * (cpstops.length - 1);
    const i = Math.min(Math.floor(x), cpstops.length - 2), f = x - i;
    return cpstops[i].map((c, a) => c + f * (cpstops[i + 1][a] - c));
  }
  const coloured = nets.filter(n => n.cp);
  let solution = 0;
  let cprange = [0, 0];
  const legendtext = document.getElementById('legendtext');
  // The legend spans the values but for the 2 % lowest and the 2 % highest, which take its
  // ends' colours: PANAIR's values at the points of a closing cap can run to -50 and would
  // leave the rest of the model in one colour.
  const clamped = 0.02;
  let extremes = [0, 0];
  function showsolution(s) {
    solution = s;
    const values = [];
    for (const n of coloured) {
      const count = n.lines * n.points;
      for (let i = s * count; i < (s + 1) * count; i++) if (isFinite(n.cp[i])) values.push(n.cp[i]);
    }
    values.sort((a, b) => a - b);
    const last = values.length - 1;
    const low = values[Math.floor(clamped * last)], high = values[Math.ceil((1 - clamped) * last)];
    cprange = [low, high];
    extremes = [values[0], values[last]];
    const span = high > low ? high - low : 1;
    for (const n of coloured) {
      const count = n.lines * n.points;
      const colours = n.group.children[0].children[0].geometry.attributes.color;
      for (let i = 0; i < count; i++) colours.setXYZ(i, ...cpcolour((n.cp[s * count + i] - low) / span));
      colours.needsUpdate = true;
    }
    const legend = document.getElementById('legend');
    const context = legend.getContext('2d');
    for (let x = 0; x < legend.width; x++) {
      context.fillStyle = 'rgb(' + cpcolour(x / (legend.width - 1)).map(c => Math.round(255 * c)).join(',') + ')';
      context.fillRect(x, 0, 1, legend.height);
    }
    const r = results.solutions[s];
    legendtext.textContent = 'Cp ' + fmt(low) + ' (left) to ' + fmt(high) + ' (right), 2 % of the points beyond each end (all ' +
      fmt(extremes[0]) + ' to ' + fmt(extremes[1]) + '); solution ' + r.number +
      ': Mach ' + fmt(r.mach) + ', alpha ' + fmt(r.alpha) + ', beta ' + fmt(r.beta) + ', CL ' + fmt(r.CL) + ', CD ' + fmt(r.CD) + ', Cm ' + fmt(r.Cm);
    render();
  }

  // ---- findings -----------------------------------------------------------------------------
  const statuscolour = { free: 0xff0000, gap: 0xff8c00, partial: 0xffc000 };
  function edgeindices(n, key) {
    const along = key === 'first-line' || key === 'last-line';
    const count = along ? n.points : n.lines;
    const fixed = key === 'last-line' ? n.lines - 1 : key === 'last-column' ? n.points - 1 : 0;
    return Array.from({ length: count }, (_, k) => (along ? fixed * n.points + k : k * n.points + fixed));
  }
  const pointsof = (n, indices) => indices.filter(i => finite(n.xyz, i)).map(i => new THREE.Vector3().fromArray(n.xyz, 3 * i));
  const findinggroup = new THREE.Group();
  scene.add(findinggroup);
  const drawnfindings = [];  // what is drawn on the model, for the list and the test interface
  function addfinding(text, kind, where, colour, object) {
    if (object) {
      object.userData = { finding: drawnfindings.length };
      findinggroup.add(object);
    }
    drawnfindings.push({ text, kind, where, colour, object });
  }
  function polyline(points, colour) {
    const geometry = new THREE.BufferGeometry().setFromPoints(points);
    const group = new THREE.Group();
    group.add(new THREE.Line(geometry, new THREE.LineBasicMaterial({ color: colour })));
    group.add(new THREE.Points(geometry, new THREE.PointsMaterial({ color: colour, size: 4, sizeAttenuation: false })));
    group.renderOrder = 1;
    return group;
  }
  const describe = n => check.networks[n.number - 1].label;  // as check names it
  // Six digits of the float that the number stands for, as wgstool's reports print it.
  const fmt = v => Number(Math.fround(v).toPrecision(6)).toString();
  const purple = 0x8000c0;
  check.networks.forEach((c, i) => {
    const n = nets[i];
    for (const [key, e] of Object.entries(c.edges || {})) {
      if (!(e.status in statuscolour)) continue;
      // Check's own sentence, as its text report has it.
      const text = e.sentence;
      let indices = edgeindices(n, key);
      if (e.status === 'partial') indices = [].concat(...e.open.map(s => indices.slice(s[0] - 1, s[1])));
      const points = pointsof(n, indices);
      addfinding(text, e.status, { network: n.number, edge: key }, statuscolour[e.status], points.length ? polyline(points, statuscolour[e.status]) : null);
    }
    for (const f of c.findings || []) {
      // A degenerate network has few panels or none: its points are marked.
      const mark = c.degenerate && f.startsWith('degenerate') ? new THREE.Points(new THREE.BufferGeometry().setFromPoints(pointsof(n, [...Array(n.lines * n.points).keys()])),
        new THREE.PointsMaterial({ color: purple, size: 7, sizeAttenuation: false })) : null;
      addfinding(c.label + ': ' + f, mark ? 'collapsed' : 'model', { network: n.number }, mark ? purple : null, mark);
    }
  });
  if (collapsedpanels.length) {
    const centres = collapsedpanels.map(([net, l, p]) => {
      const n = nets[net - 1];
      const c = pointsof(n, [l * n.points + p, (l + 1) * n.points + p, (l + 1) * n.points + p + 1, l * n.points + p + 1]);
      return c.reduce((s, v) => s.add(v), new THREE.Vector3()).multiplyScalar(1 / c.length);
    });
    const dots = new THREE.Points(new THREE.BufferGeometry().setFromPoints(centres), new THREE.PointsMaterial({ color: purple, size: 7, sizeAttenuation: false }));
    addfinding(check.summary.collapsed_panels + ' collapsed panels (no area)' + (check.summary.collapsed_panels > centres.length ? ', the first ' + centres.length + ' marked' : ''),
      'collapsed', { panels: centres.length }, purple, dots);
  }
  // Components passing through each other: the box of the crossing outlined, its point marked.
  const magenta = 0xff00ff;
  const crossings = check.crossings || [];
  for (const c of crossings) {
    const box = new THREE.Box3(new THREE.Vector3().fromArray(c.box[0]), new THREE.Vector3().fromArray(c.box[1]));
    const size = box.getSize(new THREE.Vector3());
    const group = new THREE.Group();
    const outline = new THREE.BoxGeometry(size.x, size.y, size.z);
    outline.translate(...box.getCenter(new THREE.Vector3()).toArray());
    group.add(new THREE.LineSegments(new THREE.EdgesGeometry(outline), new THREE.LineBasicMaterial({ color: magenta })));
    group.add(new THREE.Points(new THREE.BufferGeometry().setFromPoints([new THREE.Vector3().fromArray(c.where)]),
      new THREE.PointsMaterial({ color: magenta, size: 9, sizeAttenuation: false })));
    group.renderOrder = 1;
    addfinding(c.sentence, 'crossing', { network: c.network, through: c.through_network }, magenta, group);
  }
  const drawnsentences = new Set(crossings.map(c => c.sentence));
  for (const f of check.findings || []) if (!drawnsentences.has(f)) addfinding(f, 'model', {}, null, null);

  // ---- views --------------------------------------------------------------------------------
  const directions = {  // from the target towards the camera, as draw's four views look
    top: new THREE.Vector3(0, -1e-4, 1), side: new THREE.Vector3(0, -1, 0),
    front: new THREE.Vector3(-1, 0, 0), iso: new THREE.Vector3(-1, 1, 1) };
  let current = 'iso';
  // The points that are shown, every few of a large model's, each as a function of where it
  // stands in the model, so that a view can be fitted to the model itself rather than its box.
  function eachshownpoint(visit) {
    const step = Math.max(1, Math.floor(totalpoints / 200000));
    const v = new THREE.Vector3();
    for (const n of nets) {
      if (!n.group.visible) continue;
      const maps = [null].concat(shown.images ? n.images.map(i => matrixof(i.matrix)) : []);
      for (let i = 0; i < n.lines * n.points; i += step) {
        if (!finite(n.xyz, i)) continue;
        for (const m of maps) {
          v.fromArray(n.xyz, 3 * i);
          visit(m ? v.applyMatrix4(m) : v);
        }
      }
    }
  }
  // The last fit, made again whenever the picture changes size until the view is turned, panned
  // or zoomed by hand: a browser that opens the page in a window and then enlarges, tiles or
  // narrows it still shows the whole model, not the middle of it at the first size.
  let refit = null;
  controls.addEventListener('start', () => { refit = null; });
  // The camera on the view's direction, aimed at the middle of what is shown and as close as it
  // can be with every point in the picture. `only` limits that to a box (a finding).
  function fit(direction, only) {
    refit = () => fit(direction, only);
    const back = direction.clone().normalize();
    const right = new THREE.Vector3().crossVectors(camera.up, back).normalize();
    const up = new THREE.Vector3().crossVectors(back, right);
    const low = [Infinity, Infinity, Infinity], high = [-Infinity, -Infinity, -Infinity];
    const take = p => {
      if (only && !only.containsPoint(p)) return;
      [p.dot(right), p.dot(up), p.dot(back)].forEach((c, a) => { low[a] = Math.min(low[a], c); high[a] = Math.max(high[a], c); });
    };
    if (only && only.isEmpty()) only = null;
    eachshownpoint(take);
    if (!(low[0] <= high[0]) && only) {  // nothing shown inside the box: its corners
      for (let k = 0; k < 8; k++) take(new THREE.Vector3(k & 1 ? only.max.x : only.min.x, k & 2 ? only.max.y : only.min.y, k & 4 ? only.max.z : only.min.z));
    }
    if (!(low[0] <= high[0])) low.fill(-1), high.fill(1);
    const mid = low.map((l, a) => (l + high[a]) / 2);
    const half = low.map((l, a) => Math.max((high[a] - l) / 2, 1e-6 * modelsize));
    const centre = new THREE.Vector3().addScaledVector(right, mid[0]).addScaledVector(up, mid[1]).addScaledVector(back, mid[2]);
    const tany = Math.tan(camera.fov / 2 * Math.PI / 180) / 1.04;
    const tanx = tany * camera.aspect;
    // Each point needs the camera far enough back that it is inside the picture at its depth.
    let distance = 1e-6 * modelsize;
    const reach = p => {
      if (only && !only.containsPoint(p)) return;
      const d = p.clone().sub(centre);
      const depth = d.dot(back);
      distance = Math.max(distance, depth + Math.abs(d.dot(right)) / tanx, depth + Math.abs(d.dot(up)) / tany);
    };
    eachshownpoint(reach);
    if (distance <= 1e-6 * modelsize) distance = half[2] + Math.max(half[0] / tanx, half[1] / tany);
    camera.position.copy(centre).addScaledVector(back, distance);
    camera.near = Math.max(distance - 2 * half[2], distance * 1e-3);
    camera.far = distance + 2 * half[2] + modelsize;
    camera.updateProjectionMatrix();
    controls.target.copy(centre);
    controls.update();
    // The camera's matrices now, not at the next render: a pick or a point's place on the screen
    // asked for before that frame is drawn uses the view just set.
    camera.updateMatrixWorld();
    render();
  }
  function setview(name) {
    if (name !== 'fit') current = name;
    fit(directions[current]);
  }
  function resize() {
    renderer.setSize(holder.clientWidth, holder.clientHeight);
    camera.aspect = holder.clientWidth / Math.max(holder.clientHeight, 1);
    camera.updateProjectionMatrix();
    if (refit) refit();
    else render();
  }

  // ---- picking and measuring ----------------------------------------------------------------
  const raycaster = new THREE.Raycaster();
  raycaster.params.Line.threshold = 0.004 * modelsize;
  raycaster.params.Points.threshold = 0.004 * modelsize;
  function ray(clientx, clienty) {
    const r = renderer.domElement.getBoundingClientRect();
    raycaster.setFromCamera(new THREE.Vector2((clientx - r.left) / r.width * 2 - 1, -(clienty - r.top) / r.height * 2 + 1), camera);
    return raycaster;
  }
  function pick(clientx, clienty) {
    const caster = ray(clientx, clienty);
    const onfinding = findinggroup.visible && caster.intersectObject(findinggroup, true)[0];
    const hits = caster.intersectObjects(imagemeshes.filter(m => m.visible && m.parent.visible && nets[m.userData.network].group.visible), false);
    const finding = onfinding ? onfinding.object.parent.userData.finding ?? onfinding.object.userData.finding : undefined;
    if (!hits.length) return finding === undefined ? null : { finding, point: onfinding.point };
    return { network: hits[0].object.userData.network, image: hits[0].object.userData.image, point: hits[0].point, finding };
  }
  let selected = null;
  const pickedbox = document.getElementById('picked');
  function select(hit) {
    selected = hit && hit.network !== undefined ? hit : null;
    nets.forEach((n, i) => n.group.traverse(o => {
      if (o.isMesh) o.material.emissive.setHex(selected && selected.network === i ? 0x404040 : 0);
    }));
    document.querySelectorAll('#networks li').forEach((li, i) => li.classList.toggle('selected', !!selected && selected.network === i));
    let text = 'Click a network to see what it is.';
    if (selected) {
      const n = nets[selected.network];
      const b = n.box;
      text = describe(n) + (selected.image ? ', drawn as ' + selected.image : '') + '\n' + n.lines + ' lines x ' + n.points + ' points' +
        (b ? '\nx ' + fmt(b[0]) + ' .. ' + fmt(b[3]) + '\ny ' + fmt(b[1]) + ' .. ' + fmt(b[4]) + '\nz ' + fmt(b[2]) + ' .. ' + fmt(b[5]) : '');
    }
    if (hit && hit.finding !== undefined) text += '\n' + drawnfindings[hit.finding].text;
    pickedbox.textContent = text;
    render();
  }
  const measure = { points: [], line: null, result: null };
  function addmeasurepoint(point) {
    if (measure.points.length === 2) measure.points = [];
    measure.points.push(point.clone());
    if (measure.line) scene.remove(measure.line);
    measure.line = polyline(measure.points, 0x000000);
    scene.add(measure.line);
    if (measure.points.length === 2) {
      const d = new THREE.Vector3().subVectors(measure.points[1], measure.points[0]);
      measure.result = { distance: d.length(), dx: d.x, dy: d.y, dz: d.z };
      pickedbox.textContent = 'distance ' + fmt(d.length()) + '\ndx ' + fmt(d.x) + ', dy ' + fmt(d.y) + ', dz ' + fmt(d.z);
    } else {
      measure.result = null;
      pickedbox.textContent = 'first point ' + [point.x, point.y, point.z].map(fmt).join(', ') + '; click the second';
    }
    render();
  }
  let down = null;
  renderer.domElement.addEventListener('pointerdown', e => { down = [e.clientX, e.clientY]; });
  renderer.domElement.addEventListener('pointerup', e => {
    // A click, not the end of a turn or a pan.
    if (!down || Math.hypot(e.clientX - down[0], e.clientY - down[1]) > 4) return;
    const hit = pick(e.clientX, e.clientY);
    if (document.getElementById('measure').checked) {
      if (hit && hit.point) addmeasurepoint(hit.point);
    } else {
      select(hit);
    }
  });
  // Picking on hover only where a pick is quick.
  if (totalpoints <= 200000) {
    renderer.domElement.addEventListener('pointermove', e => {
      if (e.buttons || document.getElementById('measure').checked) return;
      const hit = pick(e.clientX, e.clientY);
      if (hit) select(hit);
    });
  }

  // ---- side panel ---------------------------------------------------------------------------
  document.getElementById('title').textContent = check.title + ' (' + nets.length + ' networks, ' + totalpoints + ' points)';
  document.getElementById('report').textContent = 'tolerance ' + fmt(check.tolerance) + '\n' +
    Object.entries(check.summary).map(([k, v]) => k.replace(/_/g, ' ') + ': ' + v).join('\n');
  const list = document.getElementById('networks');
  nets.forEach((n, i) => {
    const li = document.createElement('li');
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = n.colour;
    li.append(swatch, n.number + ' ' + n.name + ' (' + n.lines + ' x ' + n.points + ')');
    li.title = 'click to hide or show';
    li.dataset.network = n.number;
    li.addEventListener('click', () => {
      n.group.visible = !n.group.visible;
      li.classList.toggle('hidden', !n.group.visible);
      render();
    });
    list.appendChild(li);
  });
  const findinglist = document.getElementById('findinglist');
  drawnfindings.forEach(f => {
    const li = document.createElement('li');
    li.className = f.kind;
    li.textContent = f.text;
    li.addEventListener('click', () => {
      // Fly to it: the same direction, closer, aimed at the finding's middle.
      const target = f.object || (f.where.network && nets[f.where.network - 1].group);
      if (target) {
        const box = new THREE.Box3().setFromObject(target);
        box.expandByScalar(Math.max(box.getSize(new THREE.Vector3()).length() / 2, 0.02 * modelsize));
        fit(camera.position.clone().sub(controls.target), box);
      }
      pickedbox.textContent = f.text;
    });
    findinglist.appendChild(li);
  });
  if (!drawnfindings.length) findinglist.textContent = check.summary.passed ? 'none: check passed' : 'none drawn; see the report';
  document.querySelectorAll('button[data-view]').forEach(b => b.addEventListener('click', () => setview(b.dataset.view)));
  for (const name of ['images', 'grid', 'normals', 'findings']) {
    const box = document.getElementById(name);
    box.checked = shown[name];
    box.addEventListener('change', () => { shown[name] = box.checked; applytoggles(); });
  }
  if (results) {
    document.getElementById('results').hidden = false;
    const picker = document.getElementById('solution');
    results.solutions.forEach((r, i) => {
      const o = document.createElement('option');
      o.value = i;
      o.textContent = r.number + ': alpha ' + fmt(r.alpha) + ', beta ' + fmt(r.beta);
      picker.appendChild(o);
    });
    picker.addEventListener('change', () => showsolution(Number(picker.value)));
    showsolution(0);
  }
  resize();
  applytoggles();
  setview('iso');
  // The picture's own size, which a window's resize changes and so may the page's layout.
  if (window.ResizeObserver) new ResizeObserver(resize).observe(holder);
  else window.addEventListener('resize', resize);

  // ---- a read-only view of the page for tests and scripts -------------------------------------
  window.gridloftView = Object.freeze({
    view: () => current,
    networks: () => nets.map(n => ({ number: n.number, name: n.name, lines: n.lines, points: n.points, colour: n.colour,
      drawnPoints: n.group.children[0].children[0].geometry.attributes.position.count, drawnPanels: n.panels,
      images: n.images.map(i => i.name), visible: n.group.visible })),
    findings: () => drawnfindings.map(f => ({ text: f.text, kind: f.kind, where: f.where,
      colour: f.colour === null ? null : '#' + new THREE.Color(f.colour).getHexString(), drawn: !!f.object && findinggroup.visible,
      points: f.object ? (f.object.isPoints ? f.object : f.object.children[1]).geometry.attributes.position.count : 0 })),
    selected: () => selected && { network: nets[selected.network].number, name: nets[selected.network].name, image: selected.image },
    pickedText: () => pickedbox.textContent,
    frames: () => frames,
    drawn,
    measured: () => measure.result && Object.assign({}, measure.result),
    toScreen: (x, y, z) => {
      const v = new THREE.Vector3(x, y, z).project(camera);
      const r = renderer.domElement.getBoundingClientRect();
      return { x: r.left + (v.x + 1) / 2 * r.width, y: r.top + (1 - v.y) / 2 * r.height };
    },
    results: () => results && { solution: results.solutions[solution].number, solutions: results.solutions.map(r => r.number),
      range: cprange.slice(), extremes: extremes.slice(), legend: legendtext.textContent, coloured: coloured.map(n => n.number) },
    // Cp of the solution shown at a point (line and point from 0), and the colour drawn there.
    cp: (network, line, point) => {
      const n = nets[network - 1];
      return n.cp ? n.cp[solution * n.lines * n.points + line * n.points + point] : null;
    },
    pointColour: (network, line, point) => {
      const a = nets[network - 1].group.children[0].children[0].geometry.attributes.color;
      const i = line * nets[network - 1].points + point;
      return a ? [a.getX(i), a.getY(i), a.getZ(i)].map(c => Math.round(255 * c)) : null;
    },
    // The legend's colour at a fraction of its length, as the page shows it.
    legendColour: t => {
      const legend = document.getElementById('legend');
      const x = Math.round(t * (legend.width - 1));
      return Array.from(legend.getContext('2d').getImageData(x, 0, 1, 1).data.slice(0, 3));
    },
    canvas: () => { const r = renderer.domElement.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; },
  });
})();
