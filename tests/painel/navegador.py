#!/usr/bin/python3
"""The line page's browser: Debian's Chromium, headless, driven through chromedriver by Debian's
Selenium. One JSON command a line on standard input, one JSON answer a line on standard output:
  {"cmd": "abre", "url": U}
  {"cmd": "texto", "css": C}                          -> {"ok": true, "texto": T}
  {"cmd": "espera", "css": C, "texto": T, "limite": S} -> {"ok": true, "ms": epoch ms when seen}
  {"cmd": "espera_classe", "css": C, "classe": K, "tem": true, "limite": S}
  {"cmd": "foto", "arquivo": F}
  {"cmd": "sai"}
A wait answers {"ok": false, "texto": what was there} when the limit passes."""

import json
import sys
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By


def navegador():
    opcoes = webdriver.ChromeOptions()
    opcoes.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--window-size=1920,1080", "--force-device-scale-factor=1", "--hide-scrollbars",
              "--no-first-run", "--disable-extensions", "--lang=pt-BR"):
        opcoes.add_argument(a)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opcoes)
    # The floor's screen: 1920 x 1080 for the page itself, whatever the window around it.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
    return driver


def texto(driver, css):
    try:
        return driver.find_element(By.CSS_SELECTOR, css).text.strip()
    except WebDriverException:
        return None


def classes(driver, css):
    try:
        return (driver.find_element(By.CSS_SELECTOR, css).get_attribute("class") or "").split()
    except WebDriverException:
        return []


def espera(condicao, limite):
    fim = time.monotonic() + limite
    while True:
        visto, resultado = condicao()
        if resultado:
            return {"ok": True, "ms": int(time.time() * 1000), "texto": visto}
        if time.monotonic() > fim:
            return {"ok": False, "texto": visto}
        time.sleep(0.02)


def main():
    driver = navegador()
    try:
        for linha in sys.stdin:
            if not linha.strip():
                continue
            c = json.loads(linha)
            cmd = c["cmd"]
            if cmd == "abre":
                driver.get(c["url"])
                r = {"ok": True}
            elif cmd == "texto":
                r = {"ok": True, "texto": texto(driver, c["css"])}
            elif cmd == "espera":
                r = espera(lambda: (lambda t: (t, t == c["texto"]))(texto(driver, c["css"])),
                           c["limite"])
            elif cmd == "espera_classe":
                r = espera(lambda: (lambda k: (" ".join(k), (c["classe"] in k) == c["tem"]))(
                    classes(driver, c["css"])), c["limite"])
            elif cmd == "foto":
                r = {"ok": driver.save_screenshot(c["arquivo"])}
            elif cmd == "sai":
                print(json.dumps({"ok": True}), flush=True)
                break
            else:
                r = {"ok": False, "texto": "comando desconhecido: " + cmd}
            print(json.dumps(r), flush=True)
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
