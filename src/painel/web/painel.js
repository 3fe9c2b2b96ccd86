// The line page: figures pushed by the service (server-sent events), drawn with the DOM and SVG.
// Nothing is fetched from anywhere but this service. Values are put in as text, never as markup.
"use strict";

(function () {
  const empresa = (location.pathname.match(/\/empresa\/(\d+)/) || [])[1] || "1";
  const idioma = new URLSearchParams(location.search).get("idioma") || "";
  const CORES = ["#4ea1ff", "#3ecf8e", "#f2c14e", "#ff8c42", "#c792ea", "#ff6b6b", "#5ee7df", "#b8c4d0"];
  const SILENCIO_MS = 10000; // the service pings every 4 s
  let T = {};
  let fonte = null;
  let ultimoContato = 0;
  let ultimaAtualizacao = "";
  let aoVivo = false;
  let vistas = new Set(); // labels already shown, so a new one is marked
  let primeira = true;

  function el(tag, classe, texto) {
    const e = document.createElement(tag);
    if (classe) e.className = classe;
    if (texto !== undefined && texto !== null) e.textContent = String(texto);
    return e;
  }
  function svg(tag, attrs) {
    const e = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const k in attrs) e.setAttribute(k, attrs[k]);
    return e;
  }
  function t(chave) { return T[chave] || chave; }
  // Numbers as the page's language writes them, whatever the browser's own.
  let fmt, fmtKg1, fmtKg, fmtKg3;
  function formatos(local) {
    fmtKg1 = new Intl.NumberFormat(local, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    fmt = new Intl.NumberFormat(local, { minimumFractionDigits: 0, maximumFractionDigits: 0 });
    fmtKg = new Intl.NumberFormat(local, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
    fmtKg3 = new Intl.NumberFormat(local, { minimumFractionDigits: 3, maximumFractionDigits: 3 });
  }
  formatos("pt-BR");

  function mostraEstado() {
    const estado = document.getElementById("estado");
    document.body.classList.toggle("velho", !aoVivo);
    if (aoVivo) estado.textContent = t("aoVivo");
    else if (ultimaAtualizacao) estado.textContent = t("velho").replace("%1", ultimaAtualizacao);
    else estado.textContent = t("velhoNunca");
  }

  function blocoOrdem(linha) {
    const b = el("div", "bloco ordem");
    b.appendChild(el("h3", "", t("ordem")));
    const o = linha.ordem;
    if (!o) {
      b.appendChild(el("div", "vazio sem-ordem", t("semOrdem")));
    } else {
      b.appendChild(el("div", "descricao", o.id + " · " + o.descricao));
      const n = el("div", "numero");
      const feitas = el("span", "ordem-pecas", fmt.format(o.pecas));
      n.appendChild(feitas);
      if (o.quantidadePecas !== null) {
        n.appendChild(el("small", "ordem-quantidade", " / " + fmt.format(o.quantidadePecas) + " " + t("pecas")));
        const barra = el("div", "barra");
        const cheio = el("div");
        cheio.style.width = Math.min(100, o.quantidadePecas > 0 ? (100 * o.pecas) / o.quantidadePecas : 0) + "%";
        barra.appendChild(cheio);
        b.appendChild(n);
        b.appendChild(barra);
      } else {
        n.appendChild(el("small", "", " " + t("pecas")));
        b.appendChild(n);
      }
      if (o.quantidadeKg !== null)
        b.appendChild(el("div", "kg ordem-kg", fmtKg.format(o.peso) + " / " + fmt.format(o.quantidadeKg) + " kg"));
    }
    const c = el("div", "contagens");
    const est = el("div", "contagem estornos");
    est.appendChild(el("div", "n estornos-total", linha.estornos.total));
    est.appendChild(el("div", "rotulo", t("estornos")));
    const seg = el("div", "contagem segundas");
    seg.appendChild(el("div", "n segundas-total", linha.segundasVias.total));
    seg.appendChild(el("div", "rotulo", t("segundasVias")));
    c.appendChild(est);
    c.appendChild(seg);
    b.appendChild(c);
    return b;
  }

  // The chart is drawn once its place is on the page, in its own pixels, so text keeps its shape.
  function blocoGrafico(linha, horaAgora, depois) {
    const b = el("div", "bloco grafico");
    let total = 0;
    for (const p of linha.porHora) total += p.pecas;
    b.appendChild(el("h3", "", t("porHora") + " · " + t("pecasHoje") + ": " + fmt.format(total)));
    const terminais = [];
    for (const p of linha.porHora) if (!terminais.includes(p.terminal)) terminais.push(p.terminal);
    let h0 = horaAgora, h1 = horaAgora;
    for (const p of linha.porHora) { h0 = Math.min(h0, p.hora); h1 = Math.max(h1, p.hora); }
    h0 = Math.max(0, Math.min(h0, h1 - 7));
    const horas = h1 - h0 + 1;
    const porHora = {};
    let maximo = 1;
    for (const p of linha.porHora) {
      porHora[p.hora] = porHora[p.hora] || [];
      porHora[p.hora].push(p);
    }
    for (const h in porHora) maximo = Math.max(maximo, porHora[h].reduce((s, p) => s + p.pecas, 0));
    const area = el("div", "area");
    b.appendChild(area);
    const leg = el("div", "legenda");
    terminais.forEach((nome, i) => {
      const s = el("span", "", nome || t("semNome"));
      s.style.setProperty("--cor", CORES[i % CORES.length]);
      leg.appendChild(s);
    });
    b.appendChild(leg);
    depois.push(() => {
    const W = Math.max(200, area.clientWidth), H = Math.max(100, area.clientHeight);
    const base = H - 34, topo = 34, larg = W / horas;
    const g = svg("svg", { viewBox: "0 0 " + W + " " + H, role: "img" });
    g.appendChild(svg("line", { x1: 0, y1: base, x2: W, y2: base, stroke: "#2a3a4d", "stroke-width": 2 }));
    for (let h = h0; h <= h1; h++) {
      const x = (h - h0) * larg;
      let y = base;
      let soma = 0;
      for (const p of porHora[h] || []) {
        const alto = ((base - topo) * p.pecas) / maximo;
        y -= alto;
        soma += p.pecas;
        const r = svg("rect", { x: x + larg * 0.15, y: y, width: larg * 0.7, height: alto,
          fill: CORES[terminais.indexOf(p.terminal) % CORES.length] });
        r.setAttribute("data-terminal", p.terminal);
        r.setAttribute("data-hora", h);
        r.setAttribute("data-pecas", p.pecas);
        g.appendChild(r);
      }
      const rot = svg("text", { x: x + larg / 2, y: H - 8, "text-anchor": "middle", fill: "#9fb1c4", "font-size": 20 });
      rot.textContent = String(h).padStart(2, "0") + (larg >= 48 ? "h" : "");
      if (larg >= 30 || h % 2 === 0) g.appendChild(rot);
      if (soma > 0) {
        const v = svg("text", { x: x + larg / 2, y: y - 6, "text-anchor": "middle", fill: "#eef3f8", "font-size": 28, "font-weight": "bold" });
        v.textContent = String(soma);
        g.appendChild(v);
      }
    }
    area.appendChild(g);
    });
    return b;
  }

  function blocoUltimas(linha) {
    const b = el("div", "bloco ultimas");
    b.appendChild(el("h3", "", t("ultimas")));
    if (!linha.ultimas.length) {
      b.appendChild(el("div", "vazio", t("nenhum")));
      return b;
    }
    const tab = el("table");
    const cols = el("colgroup");
    for (const c of ["hora", "etiqueta", "produto", "peso", "terminal"]) cols.appendChild(el("col", c));
    tab.appendChild(cols);
    const cab = el("tr");
    for (const [c, k] of [["", "hora"], ["", "etiqueta"], ["", "produto"], ["peso", "peso"], ["", "estacao"]])
      cab.appendChild(el("th", c, t(k)));
    tab.appendChild(el("thead")).appendChild(cab);
    const corpo = el("tbody");
    for (const p of linha.ultimas.slice(0, 6)) {
      const tr = el("tr");
      const chave = linha.id + ":" + p.etiqueta + ":" + p.hora;
      if (!primeira && !vistas.has(chave)) tr.className = "nova";
      vistas.add(chave);
      tr.appendChild(el("td", "hora", p.hora));
      tr.appendChild(el("td", "etiqueta", p.etiqueta));
      tr.appendChild(el("td", "produto", p.produto));
      tr.appendChild(el("td", "peso", fmtKg3.format(p.peso)));
      tr.appendChild(el("td", "terminal", p.terminal));
      corpo.appendChild(tr);
    }
    tab.appendChild(corpo);
    b.appendChild(tab);
    return b;
  }

  function rodape(linha) {
    const r = el("div", "rodape");
    const p = el("div", "bloco pallets");
    p.appendChild(el("h3", "", t("pallets")));
    if (!linha.pallets.length) {
      p.appendChild(el("div", "vazio", t("semPallets")));
    } else {
      const ul = el("ul");
      for (const g of linha.pallets) {
        const li = el("li");
        li.setAttribute("data-pallet", g.id);
        li.appendChild(el("b", "", t("pallet") + " " + g.id));
        const cap = linha.capacidadeGancheira ? "/" + linha.capacidadeGancheira : "";
        li.appendChild(el("span", "pallet-pecas", " · " + g.pecas + cap + " " + t("pecas")));
        li.appendChild(el("span", "", " · " + fmtKg.format(g.peso) + " kg · " + g.produtos + (g.terminal ? " · " + g.terminal : "")));
        ul.appendChild(li);
      }
      p.appendChild(ul);
    }
    r.appendChild(p);
    r.appendChild(blocoCarcaca(linha));
    return r;
  }

  // The day's shrink of the complete sides (mean and spread), the sides weighed, and the sides
  // with a piece outside its range, the last of those pieces listed.
  function blocoCarcaca(linha) {
    const c = el("div", "bloco carcaca");
    c.appendChild(el("h3", "", t("carcaca")));
    const k = linha.carcaca;
    if (!k || !k.bandas) {
      c.appendChild(el("div", "vazio", t("semBandas")));
      return c;
    }
    const q = el("div", "quebra");
    if (k.quebraMedia === null) {
      q.appendChild(el("span", "vazio", t("semQuebra")));
    } else {
      q.appendChild(el("small", "", t("quebra") + " "));
      q.appendChild(el("span", "quebra-media", fmtKg.format(k.quebraMedia) + " %"));
      q.appendChild(el("small", "quebra-desvio", " ± " + fmtKg.format(k.quebraDesvio)));
    }
    c.appendChild(q);
    const b = el("div", "bandas");
    b.appendChild(el("span", "bandas-completas", fmt.format(k.completas) + " " + t("completas")));
    b.appendChild(el("span", "bandas-incompletas", fmt.format(k.incompletas) + " " + t("incompletas")));
    const f = el("span", "bandas-fora" + (k.bandasFora ? " alerta" : ""), fmt.format(k.bandasFora) + " " + t("foraDaFaixa"));
    b.appendChild(f);
    c.appendChild(b);
    if (k.fora.length) {
      const ul = el("ul");
      for (const p of k.fora.slice(0, 3)) {
        const li = el("li");
        li.setAttribute("data-sequencia", p.sequencia);
        li.appendChild(el("b", "", t("sequencia") + " " + p.sequencia + " · " + t("banda") + " " + p.banda));
        li.appendChild(el("span", "", " " + t("peca" + p.tipoPeca) + " " + fmtKg1.format(p.percentual) + " % (" +
          fmtKg1.format(p.minimo) + "–" + fmtKg1.format(p.maximo) + " %)"));
        ul.appendChild(li);
      }
      c.appendChild(ul);
    }
    return c;
  }

  function desenha(d) {
    document.getElementById("empresa").textContent = d.nome || "Pesagem";
    document.title = (d.nome || "Pesagem") + " · " + t("titulo");
    const [a, m, dd] = (d.dia || "").split("-");
    document.getElementById("dia").textContent = dd ? dd + "/" + m + "/" + a : "";
    const agora = new Date();
    const horaAgora = d.dia === [agora.getFullYear(), String(agora.getMonth() + 1).padStart(2, "0"),
      String(agora.getDate()).padStart(2, "0")].join("-") ? agora.getHours() : 23;
    const main = document.getElementById("linhas");
    const depois = [];
    main.replaceChildren();
    if (!d.linhas.length) main.appendChild(el("div", "vazio", t("semLinhas")));
    for (const linha of d.linhas) {
      const s = el("section", "linha");
      s.setAttribute("data-linha", linha.id);
      const h = el("h2", "", linha.descricao);
      h.appendChild(el("span", "tipo", "#" + linha.id));
      s.appendChild(h);
      s.appendChild(blocoOrdem(linha));
      s.appendChild(blocoGrafico(linha, horaAgora, depois));
      s.appendChild(blocoUltimas(linha));
      s.appendChild(rodape(linha));
      main.appendChild(s);
    }
    for (const f of depois) f();
    const ul = document.getElementById("estacoes");
    ul.replaceChildren();
    for (const e of d.estacoes || []) {
      const li = el("li", "", (e.estacao || e.endereco || t("semNome")) + (e.desde ? " · " + t("desde") + " " + e.desde.slice(11, 16) : ""));
      li.setAttribute("data-estacao", e.estacao);
      ul.appendChild(li);
    }
    if (!(d.estacoes || []).length) ul.appendChild(el("li", "vazio", t("nenhum")));
    ultimaAtualizacao = d.atualizado || "";
    primeira = false;
  }

  function conecta() {
    if (fonte) fonte.close();
    fonte = new EventSource("/api/empresa/" + empresa + "/eventos");
    fonte.addEventListener("dados", (ev) => {
      ultimoContato = Date.now();
      const d = JSON.parse(ev.data);
      aoVivo = !!d.aoVivo;
      desenha(d);
      mostraEstado();
    });
    fonte.addEventListener("estado", (ev) => {
      ultimoContato = Date.now();
      aoVivo = !!JSON.parse(ev.data).aoVivo;
      mostraEstado();
    });
    fonte.addEventListener("ping", () => { ultimoContato = Date.now(); });
    fonte.onerror = () => {
      aoVivo = false;
      mostraEstado();
      // The browser tries again by itself unless the answer was not a stream at all.
      if (fonte.readyState === EventSource.CLOSED) setTimeout(conecta, 2000);
    };
  }

  function relogio() {
    const agora = new Date();
    document.getElementById("relogio").textContent = agora.toLocaleTimeString(document.documentElement.lang, { hour12: false });
    // Silence without an error (a cable pulled): the figures are stale, and a new stream is asked for.
    if (aoVivo && Date.now() - ultimoContato > SILENCIO_MS) {
      aoVivo = false;
      mostraEstado();
      conecta();
    }
  }

  async function inicia() {
    try {
      const r = await fetch("/api/textos" + (idioma ? "?idioma=" + encodeURIComponent(idioma) : ""));
      T = await r.json();
      const local = { 1: "pt-BR", 2: "es", 3: "en" }[T.idioma] || "pt-BR";
      document.documentElement.lang = local;
      formatos(local);
    } catch (e) {
      T = {};
    }
    document.getElementById("tituloEstacoes").textContent = t("estacoes");
    mostraEstado();
    relogio();
    setInterval(relogio, 1000);
    conecta();
  }

  inicia();
})();
