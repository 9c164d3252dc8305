#!/usr/bin/env python3
"""Reference annual energy for the yield tests, computed independently of the program.

A rotor of 2 m diameter at a fixed 400 1/min with the power coefficient
Cp(lambda) = 0.45 - 0.01 (lambda - 6)^2 (0 where that is negative), air density 1.225 kg/m^3,
limited to 0.5 kW above 8 m/s, in bins of 0.5 m/s from 1 to 25 m/s. Prints the annual energy
in kWh by the method of bins for a Rayleigh wind of mean 5 m/s, with math.fsum.
"""
import math

D = 2.0
N = 400.0
RATED = 0.5
DESIGN_WIND = 8.0


def power(v):
    lam = D * N * math.pi / (60.0 * v)
    cp = max(0.45 - 0.01 * (lam - 6.0) ** 2, 0.0)
    p = 0.5 * 1.225 * math.pi * D * D / 4.0 * v ** 3 * cp / 1000.0
    return min(p, RATED) if v > DESIGN_WIND else p


def rayleigh(v, mean):
    return 1.0 - math.exp(-math.pi / 4.0 * (v / mean) ** 2)


def aep(mean):
    winds = [1.0 + 0.5 * i for i in range(49)]
    terms = []
    v_prev, p_prev = 0.5, 0.0
    for v in winds:
        p = max(power(v), 0.0)
        terms.append((rayleigh(v, mean) - rayleigh(v_prev, mean)) * (p_prev + p) / 2.0)
        v_prev, p_prev = v, p
    return 8760.0 * math.fsum(terms)


if __name__ == "__main__":
    print(repr(aep(5.0)))
    print(repr(power(10.0)), repr(power(5.0)))
