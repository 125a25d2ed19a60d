##### HOLZWERKSTOFF
~~~~~ OSB 3
~~~~~ 1600000000
1
OSB

##### LASTSCHEMA
~~~~~ Dach
~~~~~ 1700000000
7
1.5 2.5

